#include "platform/posix/posix_streams.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/posix/write_all.h"

namespace wheelbase {

void FdTextOutput::write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= BufferSize) flush();
}

void FdTextOutput::flush() {
  if (buffer_.empty()) return;
  const bool written = writeAll(fd_, buffer_);
  buffer_.clear();
  if (!written) throw StreamFailure("cannot write " + name_ + ": " + std::strerror(errno));
}

std::optional<std::string> FdLineInput::nextLine() {
  for (;;) {
    const std::size_t end = pending_.find('\n', taken_);
    if (end != std::string::npos || (ended_ && taken_ < pending_.size())) {
      const std::size_t stop = end != std::string::npos ? end : pending_.size();
      std::string line = pending_.substr(taken_, stop - taken_);
      taken_ = end != std::string::npos ? end + 1 : pending_.size();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (ended_) return std::nullopt;
    pending_.erase(0, taken_);
    taken_ = 0;
    if (!readBlock()) ended_ = true;
  }
}

// False at the end of the input.
bool FdLineInput::readBlock() {
  flushed_.flush();
  const std::size_t start = pending_.size();
  pending_.resize(start + BlockSize);
  for (;;) {
    const ssize_t count = ::read(fd_, pending_.data() + start, BlockSize);
    if (count >= 0) {
      pending_.resize(start + static_cast<std::size_t>(count));
      return count > 0;
    }
    if (errno != EINTR) {
      pending_.resize(start);
      throw StreamFailure(std::string("cannot read standard input: ") + std::strerror(errno));
    }
  }
}

PosixStreams::PosixStreams()
    : output_(STDOUT_FILENO, "standard output"),
      errors_(STDERR_FILENO, "standard error"),
      input_(STDIN_FILENO, output_),
      previousPipeAction_(std::signal(SIGPIPE, SIG_IGN)) {}

PosixStreams::~PosixStreams() {
  std::signal(SIGPIPE, previousPipeAction_);
}

}  // namespace wheelbase
