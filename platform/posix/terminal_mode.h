#pragma once

#include <termios.h>

#include <cstddef>
#include <optional>

namespace wheelbase {

// The terminal's settings while the program has it: raw from the constructor on, given back
// as they were found by handBack() and by the destructor. Raw: no echo, no line editing, no
// signals or flow control from keys (Ctrl+C, Ctrl+Z, Ctrl+S arrive as characters), Enter as
// CR, no output processing. On a descriptor that is no terminal it does nothing. Settings are
// changed at once, never after the output drains: a terminal that does not read would hold
// the program forever.
class TerminalMode {
 public:
  explicit TerminalMode(int fd);
  ~TerminalMode() { handBack(); }
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // The settings as they were found; keys typed ahead stay for whatever reads them next.
  void handBack();
  // Raw again after a handBack, when the program goes on (SIGCONT).
  void resume();
  // How many bytes were already waiting when raw mode was first set: keys typed during the
  // start, which the terminal's line editing has seen (and turned each Enter into a LF).
  std::size_t typedAhead() const { return typedAhead_; }
  // The settings as they were found; nothing on a descriptor that is no terminal.
  const std::optional<termios>& found() const { return saved_; }

 private:
  int fd_;
  std::optional<termios> saved_;
  bool raw_ = false;
  std::size_t typedAhead_ = 0;
};

}  // namespace wheelbase
