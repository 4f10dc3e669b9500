#include "platform/posix/key_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace wheelbase {

// The clock is read only while a sequence is unfinished: a paste's keys, each complete, cost
// none of its reads.
std::optional<KeyPress> KeyInput::takeKey() {
  waiter_.serveEvents();
  if (decoder_.queued() == 0 && waiter_.inputWaiting()) read();
  expire();
  return decoder_.take();
}

void KeyInput::awaitKey() {
  for (;;) {
    waiter_.serveEvents();
    expire();
    if (decoder_.queued() > 0) return;
    if (waiter_.wait(decoder_.deadline(), true)) read();
  }
}

void KeyInput::expire() {
  if (decoder_.pending()) decoder_.expire(std::chrono::steady_clock::now());
}

// End of input or a read error means the terminal went away.
void KeyInput::read() {
  char bytes[QueueLimit];
  for (;;) {
    const ssize_t count = ::read(fd_, bytes, sizeof bytes);
    if (count > 0) {
      if (log_ != nullptr)
        log_->bytesRead(std::string_view(bytes, static_cast<std::size_t>(count)));
      const auto cooked = std::min(cookedLeft_, static_cast<std::size_t>(count));
      std::replace(bytes, bytes + cooked, '\n', '\r');
      cookedLeft_ -= cooked;
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)),
                    [] { return std::chrono::steady_clock::now(); });
      return;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) return;
    throw RunInterrupted::terminalLost();
  }
}

}  // namespace wheelbase
