#pragma once

#include "platform/posix/signal_events.h"
#include "platform/posix/terminal_mode.h"
#include "vt/vt_display.h"

namespace wheelbase {

// What each signal the session records does to the run, served in any wait: SIGTERM and SIGHUP
// hand the terminal back, the cursor on the row below, and end the run with RunInterrupted; a
// suspend hands it back, stops, and takes it again on continuing, drawn anew in full; a resize
// repaints.
class SignalPolicy {
 public:
  SignalPolicy(SignalEvents& signals, TerminalMode& mode, VtDisplay& output)
      : signals_(signals), mode_(mode), output_(output) {}

  // Acts on the signals recorded since the last call.
  void serve();

 private:
  SignalEvents& signals_;
  TerminalMode& mode_;
  VtDisplay& output_;
};

}  // namespace wheelbase
