#pragma once

// What the command line needs of the machine: its standard streams, as lines in and text out.
// Each platform implements these beside the parts of platform.h.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wheelbase {

// A stream could not be read or written (a closed pipe, a full disk): the command line ends.
// The message says which stream and why.
class StreamFailure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text out, buffered; throws StreamFailure when it cannot be written.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void write(std::string_view text) = 0;
  // What was written so far reaches the stream.
  virtual void flush() = 0;
};

// Lines in, one at a time, without their line end (LF, or CR LF); nothing at the end of the
// input. Throws StreamFailure when it cannot be read.
class LineInput {
 public:
  virtual ~LineInput() = default;
  virtual std::optional<std::string> nextLine() = 0;
};

}  // namespace wheelbase
