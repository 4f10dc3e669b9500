#include "platform/web/web_key_input.h"

#include <chrono>

#include "platform/web/page.h"

namespace wheelbase {

std::optional<KeyPress> WebKeyInput::takeKey() {
  take();
  decoder_.expire(std::chrono::steady_clock::now());
  return decoder_.take();
}

// Yields to the browser until input comes or the decoder's deadline (the Esc timeout) passes.
void WebKeyInput::awaitKey() {
  for (;;) {
    take();
    decoder_.expire(std::chrono::steady_clock::now());
    if (decoder_.queued() > 0) return;
    waiter_.wait(decoder_.deadline(), true);
  }
}

void WebKeyInput::take() {
  if (decoder_.queued() > 0) return;
  char bytes[QueueLimit];
  const std::size_t count = Page::takeInput(bytes, sizeof bytes);
  if (count > 0) decoder_.feed({bytes, count}, std::chrono::steady_clock::now());
}

}  // namespace wheelbase
