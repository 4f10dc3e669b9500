#include "platform/posix/terminal_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace wheelbase {

TerminalWriter::TerminalWriter(int fd, SignalEvents& signals)
    : fd_(fd), signals_(signals), flags_(fcntl(fd, F_GETFL)) {}

// The descriptor is shared with whoever started the program: it is non-blocking only while
// this write lasts.
bool TerminalWriter::write(std::string_view bytes) {
  if (flags_ >= 0) fcntl(fd_, F_SETFL, flags_ | O_NONBLOCK);
  const bool written = writeUnblocked(bytes);
  if (flags_ >= 0) fcntl(fd_, F_SETFL, flags_);
  return written;
}

bool TerminalWriter::writeUnblocked(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (signals_.ending()) return true;  // given up: the next wait ends the run
    pollfd ready[2] = {{fd_, POLLOUT, 0}, {signals_.fd(), POLLIN, 0}};
    if (poll(ready, 2, -1) < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace wheelbase
