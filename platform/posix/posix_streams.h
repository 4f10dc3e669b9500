#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/text_streams.h"

namespace wheelbase {

// Text out to a descriptor through a buffer; a failed write throws StreamFailure naming the
// stream.
class FdTextOutput final : public TextOutput {
 public:
  FdTextOutput(int fd, std::string_view name) : fd_(fd), name_(name) {}
  void write(std::string_view text) override;
  void flush() override;

 private:
  static constexpr std::size_t BufferSize = 64 * 1024;
  int fd_;
  std::string name_;
  std::string buffer_;
};

// Lines from a descriptor, read in blocks; before it waits for more input it flushes the
// output, so that each answer is out before the next value is awaited.
class FdLineInput final : public LineInput {
 public:
  FdLineInput(int fd, TextOutput& flushedBeforeWaiting) : fd_(fd), flushed_(flushedBeforeWaiting) {}
  std::optional<std::string> nextLine() override;

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  bool readBlock();

  int fd_;
  TextOutput& flushed_;
  std::string pending_;  // read but not yet taken: the start of the next line at most
  std::size_t taken_ = 0;
  bool ended_ = false;
};

// The standard streams of the command line. While it exists, a closed pipe on standard
// output is a write error to report, not a signal that ends the process.
class PosixStreams {
 public:
  PosixStreams();
  ~PosixStreams();
  PosixStreams(const PosixStreams&) = delete;
  PosixStreams& operator=(const PosixStreams&) = delete;

  TextOutput& output() { return output_; }
  TextOutput& errors() { return errors_; }
  LineInput& input() { return input_; }

 private:
  FdTextOutput output_;
  FdTextOutput errors_;
  FdLineInput input_;
  void (*previousPipeAction_)(int);
};

}  // namespace wheelbase
