#pragma once

#include <optional>

#include "console/platform.h"
#include "platform/posix/screen_output.h"
#include "platform/posix/signal_events.h"
#include "platform/posix/terminal_mode.h"

namespace wheelbase {

// Every wait of the program: one poll() over the signal pipe and the terminal, up to a
// deadline, so an idle program uses no CPU and a signal is served in any wait. A resize
// repaints; a suspend hands the terminal back, stops, and takes it again on continuing;
// SIGTERM and SIGHUP end the run with RunInterrupted, as does a terminal that went away.
class Waiter {
 public:
  Waiter(int terminalFd, SignalEvents& signals, TerminalMode& mode, ScreenOutput& output)
      : terminalFd_(terminalFd), signals_(signals), mode_(mode), output_(output) {}

  // Acts on the signals recorded since the last call.
  void serveSignals();
  // Blocks until a signal comes, the deadline passes, or, when `forInput`, the terminal has
  // something to read; true then. Without `forInput` the terminal is only watched for its end,
  // so keys typed meanwhile stay in it.
  bool wait(std::optional<Instant> deadline, bool forInput);
  // Whether the terminal has something to read now, without waiting.
  bool inputWaiting() const;
  // Sleeps until the deadline, serving signals.
  void sleepUntil(Instant deadline);

 private:
  int terminalFd_;
  SignalEvents& signals_;
  TerminalMode& mode_;
  ScreenOutput& output_;
};

}  // namespace wheelbase
