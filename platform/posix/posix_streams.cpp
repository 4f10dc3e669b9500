/*
 * Turns the results of system calls on a descriptor into channel outcomes, keeping errno in error_
 * for failure() to word later. PosixStreams ignores SIGPIPE for as long as it lives, which lets a
 * write fail with EPIPE and so be told as ReaderGone.
 */
#include "platform/posix/posix_streams.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/posix/locale_codeset.h"
#include "platform/posix/write_all.h"

namespace wheelbase {

ByteChannel::Written FdChannel::write(std::string_view bytes) {
  if (writeAll(fd_, bytes)) return Written::All;
  error_ = errno;
  return error_ == EPIPE ? Written::ReaderGone : Written::Failed;
}

// A count of 0 is the end of input, while nullopt is an error; a read interrupted by a signal is
// tried again.
std::optional<std::size_t> FdChannel::read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(fd_, into, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) {
      error_ = errno;
      return std::nullopt;
    }
  }
}

std::string FdChannel::failure() const {
  return std::strerror(error_);
}

bool FdChannel::isTerminal() const {
  return isatty(fd_) == 1;
}

PosixStreams::PosixStreams()
    : in_(STDIN_FILENO),
      out_(STDOUT_FILENO),
      err_(STDERR_FILENO),
      output_(out_, "standard output"),
      errors_(err_, "standard error", ChannelTextOutput::ForMessages),
      input_(in_, output_),
      codeset_(localeCodeset()),
      previousPipeAction_(std::signal(SIGPIPE, SIG_IGN)) {}

PosixStreams::~PosixStreams() {
  std::signal(SIGPIPE, previousPipeAction_);
}

}  // namespace wheelbase
