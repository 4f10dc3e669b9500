/*
 * Reads typed bytes and reports the terminal's size. readWaiting() polls with a zero timeout
 * before readReady(), which does not poll itself.
 */
#include "platform/posix/terminal_port.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/platform.h"

namespace wheelbase {

std::size_t TerminalPort::readWaiting(char* into, std::size_t size) {
  pollfd input{inputFd_, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) return 0;
  return readReady(into, size);
}

// `size` must be above zero, since a read() of 0 bytes counts as the end of input.
std::size_t TerminalPort::readReady(char* into, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(inputFd_, into, size);
    if (count > 0) {
      const auto read = static_cast<std::size_t>(count);
      // With 3 bytes typed ahead and 5 read, only the first 3 have LF turned into CR.
      const std::size_t cooked = std::min(cookedLeft_, read);
      std::replace(into, into + cooked, '\n', '\r');
      cookedLeft_ -= cooked;
      return read;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) return 0;
    throw RunInterrupted::terminalLost();
  }
}

ScreenSize TerminalPort::size() const {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  // A size that is unknown or has a zero side counts as the largest screen.
  return {TextScreen::MaxRows, TextScreen::MaxColumns};
}

}  // namespace wheelbase
