#pragma once

// What the command line needs of the machine: its standard streams, as lines in and text out.
// Each platform implements these beside the parts of platform.h.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wheelbase {

// A stream could not be read or written (a full disk, a bad descriptor): the command line
// ends. The message says which stream and why.
class StreamFailure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reader of an output went away (a closed pipe: `| head -1`). Not a failure of the
// program: the command line stops at once, without a message.
class ReaderGone final : public std::exception {
 public:
  const char* what() const noexcept override { return "the reader went away"; }
};

// Text out, buffered; throws StreamFailure or ReaderGone when it cannot be written.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void write(std::string_view text) = 0;
  // The one text and then the other, as a line is written in its parts (a value where it
  // stands, its result): a buffer takes both with one test of its room.
  virtual void writeBoth(std::string_view first, std::string_view second) {
    write(first);
    write(second);
  }
  // What was written so far reaches the stream.
  virtual void flush() = 0;
  // Whether a person watches the stream on a terminal, where a line of progress helps.
  virtual bool isTerminal() const { return false; }
};

// One line of input, without its line end, as far as the command line needs it: a line is
// kept only that far, so that memory does not grow with its length.
struct InputLine {
  static constexpr std::size_t Kept = 1024;  // bytes kept of a line; the reader reads 255
  std::string_view start;    // its first bytes, at most Kept, as UTF-8, held by whoever gave it
  std::uint64_t length = 0;  // the whole line's length in bytes
  bool text = true;          // false when it holds a NUL byte
  bool plain = false;        // true where its reader found that every byte stands for itself
                             // when shown (TextEscaper::standsForItself), as most values do
  char last = '\0';          // its last byte, also where that is beyond the bytes kept
};

// Lines in, one at a time; nothing at the end of the input. A line and its text are held by the
// input until the next call, so that a line is seldom copied. Throws StreamFailure when it
// cannot be read.
class LineInput {
 public:
  virtual ~LineInput() = default;
  virtual const InputLine* nextLine() = 0;
};

}  // namespace wheelbase
