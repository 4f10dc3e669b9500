/*
 * Joins the program to the page's script: the EM_JS functions turn addresses in the module's
 * memory into byte arrays, and the static methods wrap them in C++ types. awaitInput() and sleep()
 * suspend the program while the browser goes on; the other methods are plain calls.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <ctime>

// The page's script gives the module wbsWrite(bytes), wbsTakeInput(size) and
// wbsWaitInput(milliseconds), a promise.
EM_JS(void, wbs_write, (const char* bytes, int length),
      { Module.wbsWrite(HEAPU8.slice(bytes, bytes + length)); });
// The script's array must hold at most `size` bytes, since set() copies all of it.
EM_JS(int, wbs_take_input, (char* into, int size), {
  const bytes = Module.wbsTakeInput(size);
  HEAPU8.set(bytes, into);
  return bytes.length;
});
EM_ASYNC_JS(void, wbs_wait_input, (int milliseconds), { await Module.wbsWaitInput(milliseconds); });
// The fraction is kept: 00:01:02.250 gives 62.25.
EM_JS(double, wbs_local_seconds, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});

namespace wheelbase {

// slice() gives the script a copy, so the caller may reuse its buffer at once.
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

long double Page::localSecondsSinceMidnight() {
  return wbs_local_seconds();
}

// Emscripten's C library reads the browser's clock and time zone.
LocalDateTime Page::localDateTime() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return LocalDateTime::of(local, local.tm_gmtoff);
}

}  // namespace wheelbase
