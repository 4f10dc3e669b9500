#include "vt/vt_key_source.h"

#include <string_view>

namespace wheelbase {

std::optional<KeyPress> VtKeySource::takeKey() {
  waiter_.serveEvents();
  if (decoder_.queued() == 0) readWaiting();
  decoder_.expire(waiter_.now());
  return decoder_.take();
}

// Waits until the terminal sends bytes or the decoder's deadline (the Esc timeout) passes.
void VtKeySource::awaitKey() {
  for (;;) {
    waiter_.serveEvents();
    decoder_.expire(waiter_.now());
    if (decoder_.queued() > 0) return;
    if (waiter_.wait(decoder_.deadline(), true)) readWaiting();
  }
}

void VtKeySource::readWaiting() {
  char bytes[QueueLimit];
  const std::size_t count = port_.readWaiting(bytes, sizeof bytes);
  if (count == 0) return;
  const std::string_view read(bytes, count);
  if (log_ != nullptr) log_->bytesRead(read);
  decoder_.feed(read, waiter_.now());
}

}  // namespace wheelbase
