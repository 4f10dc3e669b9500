#include "platform/posix/waiter.h"

#include <poll.h>

#include <cerrno>

namespace wheelbase {

bool Waiter::block(std::optional<Instant> deadline, bool forInput) {
  hold_.end();
  if (signals_.pending()) return false;  // read from the pipe during a write: served first
  pollfd fds[2] = {
      {signals_.fd(), POLLIN, 0},
      {terminalFd_, static_cast<short>(forInput ? POLLIN : 0), 0},
  };
  if (poll(fds, 2, millisecondsUntil(deadline, now())) < 0) {
    if (errno == EINTR) return false;
    throw RunInterrupted::terminalLost();
  }
  const short terminal = fds[1].revents;
  if (forInput) return terminal != 0;  // input, or the end that reading it will tell
  if (terminal & (POLLHUP | POLLERR | POLLNVAL)) throw RunInterrupted::terminalLost();
  return false;
}

}  // namespace wheelbase
