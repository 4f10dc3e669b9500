/*
 * Passes bytes and waits between the program and the page's script, through small JavaScript
 * functions working on the module's memory.
 */
#include "platform/web/page.h"

#include <emscripten.h>

// The page's script gives the module wbsWrite(bytes), wbsTakeInput(size) and
// wbsWaitInput(milliseconds), a promise.
EM_JS(void, wbs_write, (const char* bytes, int length),
      { Module.wbsWrite(HEAPU8.slice(bytes, bytes + length)); });
// Whatever the script returns is copied whole, so it has to keep to `size` bytes.
EM_JS(int, wbs_take_input, (char* into, int size), {
  const bytes = Module.wbsTakeInput(size);
  HEAPU8.set(bytes, into);
  return bytes.length;
});
EM_ASYNC_JS(void, wbs_wait_input, (int milliseconds), { await Module.wbsWaitInput(milliseconds); });

namespace wheelbase {

// The script receives a copy (slice), so the caller may reuse its buffer afterwards.
void Page::write(std::string_view bytes) {
  wbs_write(bytes.data(), static_cast<int>(bytes.size()));
}

std::size_t Page::takeInput(char* into, std::size_t size) {
  return static_cast<std::size_t>(wbs_take_input(into, static_cast<int>(size)));
}

void Page::awaitInput(int milliseconds) {
  wbs_wait_input(milliseconds);
}

void Page::sleep(int milliseconds) {
  emscripten_sleep(static_cast<unsigned>(milliseconds));
}

}  // namespace wheelbase
