#pragma once

#include <windows.h>

#include <optional>

namespace wheelbase {

// The endings that come from outside while the console is ours: the console window closed,
// the user logging off, the system shutting down. A control handler records them and wakes
// the waits through an event; Ctrl+C and Ctrl+Break are ignored. The run ends in order on the
// main thread while the handler holds the process open. The signal each is reported as: the
// window closed as a hang-up (SIGHUP), log-off and shut-down as SIGTERM.
class ConsoleEnding {
 public:
  ConsoleEnding();
  ~ConsoleEnding();
  ConsoleEnding(const ConsoleEnding&) = delete;
  ConsoleEnding& operator=(const ConsoleEnding&) = delete;

  // Set once an ending came; to be waited on beside the input.
  HANDLE event() const;
  // The signal the ending stands for, once one came.
  std::optional<int> signal() const;
};

}  // namespace wheelbase
