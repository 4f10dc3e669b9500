#pragma once

#include <windows.h>

#include <optional>

#include "host/platform.h"

namespace wheelbase {

// The endings that come from outside while the console is ours: the console window closed,
// the user logging off, the system shutting down. A control handler records them and wakes
// the waits through an event; Ctrl+C and Ctrl+Break are ignored. The run ends in order on the
// main thread while the handler holds the process open: the window closed as a hang-up,
// log-off and shut-down as a request to end.
class ConsoleEnding {
 public:
  ConsoleEnding();
  ~ConsoleEnding();
  ConsoleEnding(const ConsoleEnding&) = delete;
  ConsoleEnding& operator=(const ConsoleEnding&) = delete;

  // Set once an ending came; to be waited on beside the input.
  HANDLE event() const;
  // How the run was ended, once an ending came.
  std::optional<RunInterrupted::Cause> cause() const;
};

}  // namespace wheelbase
