#include "platform/posix/terminal_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace wheelbase {
namespace {

// The same terminal (or pipe) opened anew through the process's own link to it, so that its
// non-blocking flag is the writer's alone; -1 where the system has no such links or refuses.
int openOwnDescription(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  return open(link.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

TerminalWriter::TerminalWriter(int fd, SignalEvents& signals)
    : fd_(fd), signals_(signals), flags_(fcntl(fd, F_GETFL)), ownFd_(openOwnDescription(fd)) {}

TerminalWriter::~TerminalWriter() {
  if (ownFd_ >= 0) close(ownFd_);
}

bool TerminalWriter::write(std::string_view bytes) {
  if (ownFd_ >= 0) return writeUnblocked(ownFd_, bytes);
  if (flags_ >= 0) fcntl(fd_, F_SETFL, flags_ | O_NONBLOCK);
  const bool written = writeUnblocked(fd_, bytes);
  if (flags_ >= 0) fcntl(fd_, F_SETFL, flags_);
  return written;
}

bool TerminalWriter::writeUnblocked(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (signals_.ending()) return true;  // given up: the next wait ends the run
    pollfd ready[2] = {{fd, POLLOUT, 0}, {signals_.fd(), POLLIN, 0}};
    if (poll(ready, 2, -1) < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace wheelbase
