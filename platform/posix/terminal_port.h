#pragma once

#include <cstddef>
#include <string_view>

#include "platform/posix/terminal_writer.h"
#include "screen/text_screen.h"
#include "vt/byte_port.h"

namespace wheelbase {

// The terminal's descriptors as the VT key source and display use them: reads that never
// wait, writes that never block an ending signal (TerminalWriter), and the size the terminal
// reports.
class TerminalPort final : public BytePort {
 public:
  // `typedAhead`: the bytes waiting when the terminal became raw, typed while its line
  // editing was on, which turned the Enter into a LF: among them a LF is an Enter.
  TerminalPort(int inputFd, int outputFd, TerminalWriter& writer, std::size_t typedAhead)
      : inputFd_(inputFd), outputFd_(outputFd), writer_(writer), cookedLeft_(typedAhead) {}

  // End of input or a read error means the terminal went away.
  std::size_t readWaiting(char* into, std::size_t size) override;
  std::size_t readReady(char* into, std::size_t size) override;
  bool write(std::string_view bytes) override { return writer_.write(bytes); }
  ScreenSize size() const override;

 private:
  int inputFd_;
  int outputFd_;
  TerminalWriter& writer_;
  std::size_t cookedLeft_;
};

}  // namespace wheelbase
