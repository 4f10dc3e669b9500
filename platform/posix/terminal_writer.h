#pragma once

#include <string_view>

#include "platform/posix/signal_events.h"

namespace wheelbase {

// The bytes for the terminal written without ever blocking the program: the descriptor is
// non-blocking while a write lasts, and while the terminal takes nothing (a frozen emulator, a
// hung connection) the write waits on the terminal and on the signal pipe at once. Once SIGTERM
// or SIGHUP is recorded, what the terminal does not take at once is given up, so the run ends
// in its next wait, at once.
class TerminalWriter {
 public:
  TerminalWriter(int fd, SignalEvents& signals);

  // The descriptor's file status flags as found (-1 when they cannot be read).
  int flagsFound() const { return flags_; }
  // Every byte written, or given up for an ending signal; false when the terminal is gone.
  bool write(std::string_view bytes);

 private:
  bool writeUnblocked(std::string_view bytes);

  int fd_;
  SignalEvents& signals_;
  int flags_;
};

}  // namespace wheelbase
