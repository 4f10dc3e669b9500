#pragma once

#include <string_view>

#include "platform/posix/signal_events.h"
#include "platform/posix/signal_hold.h"

namespace wheelbase {

// The bytes for the terminal written without ever blocking the program, and while the terminal
// takes nothing (a frozen emulator, a hung connection) waiting on the terminal and on the
// signal pipe at once (which, like any wait, ends the hold on the session's signals). Once
// SIGTERM or SIGHUP is recorded, what the terminal does not take at once is given up, so the
// run ends in its next wait, at once. The descriptor found is shared with whoever started the
// program, so it is never left non-blocking: the writes go through a description of the
// terminal of the writer's own, opened non-blocking; where none can be opened, the one found
// is non-blocking only while a write lasts.
class TerminalWriter {
 public:
  TerminalWriter(int fd, SignalEvents& signals, SignalHold& hold);
  ~TerminalWriter();
  TerminalWriter(const TerminalWriter&) = delete;
  TerminalWriter& operator=(const TerminalWriter&) = delete;

  // The descriptor's file status flags as found (-1 when they cannot be read).
  int flagsFound() const { return flags_; }
  // Every byte written, or given up for an ending signal; false when the terminal is gone.
  bool write(std::string_view bytes);

 private:
  bool writeUnblocked(int fd, std::string_view bytes);

  int fd_;
  SignalEvents& signals_;
  SignalHold& hold_;
  int flags_;
  int ownFd_;  // -1: none could be opened
};

}  // namespace wheelbase
