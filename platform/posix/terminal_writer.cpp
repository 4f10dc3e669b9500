#include "platform/posix/terminal_writer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <string>

namespace wheelbase {
namespace {

// The same terminal (or pipe) opened anew, so that its non-blocking flag is the writer's alone;
// -1 where it cannot be. A pseudo-terminal is opened by its name in /dev/pts, which its device
// number gives and which costs half the time of the process's own link in /proc; anything else,
// or a name that leads to another device (another devpts mounted there), through that link.
int openOwnDescription(int fd) {
  constexpr int Flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
#ifdef __linux__
  struct stat found {};
  // A Unix 98 pseudo-terminal's major is 136 and its minor the number in its name.
  constexpr unsigned PseudoTerminalMajor = 136;
  if (fstat(fd, &found) == 0 && S_ISCHR(found.st_mode) &&
      major(found.st_rdev) == PseudoTerminalMajor) {
    const std::string name = "/dev/pts/" + std::to_string(minor(found.st_rdev));
    const int named = open(name.c_str(), Flags);
    struct stat opened {};
    if (named >= 0 && fstat(named, &opened) == 0 && opened.st_rdev == found.st_rdev) return named;
    if (named >= 0) close(named);
  }
#endif
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  return open(link.c_str(), Flags);
}

}  // namespace

TerminalWriter::TerminalWriter(int fd, SignalEvents& signals, SignalHold& hold)
    : fd_(fd),
      signals_(signals),
      hold_(hold),
      flags_(fcntl(fd, F_GETFL)),
      ownFd_(openOwnDescription(fd)) {}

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
    hold_.end();                         // this is a wait too: a SIGTERM sent before it ends it
    if (signals_.ending()) return true;  // given up: the next wait ends the run
    pollfd ready[2] = {{fd, POLLOUT, 0}, {signals_.fd(), POLLIN, 0}};
    if (poll(ready, 2, -1) < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace wheelbase
