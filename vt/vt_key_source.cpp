#include "vt/vt_key_source.h"

#include <string_view>

namespace wheelbase {

// The clock is read only while a sequence is unfinished: a paste's keys, each complete, cost
// none of its reads.
std::size_t VtKeySource::takeKeys(std::span<KeyPress> into) {
  waiter_.serveEvents();
  if (decoder_.queued() == 0) read(false);
  expire();
  return decoder_.take(into);
}

// Waits until the terminal sends bytes or the decoder's deadline (the Esc timeout) passes.
void VtKeySource::awaitKey() {
  for (;;) {
    waiter_.serveEvents();
    expire();
    if (decoder_.queued() > 0) return;
    if (waiter_.wait(decoder_.deadline(), true)) read(true);
  }
}

void VtKeySource::expire() {
  if (decoder_.pending()) decoder_.expire(waiter_.now());
}

// `ready`: the waiter has just said that bytes wait.
void VtKeySource::read(bool ready) {
  char bytes[QueueLimit];
  const std::size_t count =
      ready ? port_.readReady(bytes, sizeof bytes) : port_.readWaiting(bytes, sizeof bytes);
  if (count == 0) return;
  const std::string_view read(bytes, count);
  if (log_ != nullptr) log_->bytesRead(read);
  decoder_.feed(read, [this] { return waiter_.now(); });
}

}  // namespace wheelbase
