#pragma once

#include <cstddef>
#include <string_view>

#include "screen/text_screen.h"

namespace wheelbase {

// A VT terminal reached as a stream of bytes both ways (a POSIX terminal's descriptor, the
// page's terminal widget): all that the VT key source and the VT display need of a platform.
class BytePort {
 public:
  // Takes at most `size` of the bytes the terminal has sent, without waiting: how many, 0 when
  // none waits. Throws RunInterrupted when the terminal went away.
  virtual std::size_t readWaiting(char* into, std::size_t size) = 0;
  // The same, once the waiter has just said that bytes wait: a port that must look before it
  // reads (a poll) need not look twice.
  virtual std::size_t readReady(char* into, std::size_t size) { return readWaiting(into, size); }
  // Writes every byte; false when the terminal is gone.
  virtual bool write(std::string_view bytes) = 0;
  // The terminal's rows and columns now; one that cannot tell is taken to hold the whole grid.
  virtual ScreenSize size() const = 0;

 protected:
  ~BytePort() = default;
};

}  // namespace wheelbase
