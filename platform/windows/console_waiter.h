#pragma once

#include <windows.h>

#include <optional>

#include "console/platform.h"
#include "platform/windows/console_ending.h"
#include "platform/windows/console_output.h"

namespace wheelbase {

// Every wait of the program: one WaitForMultipleObjects over the ending's event and the
// console's input, up to a deadline, so an idle program uses no CPU and an ending is served
// in any wait. An ending hands the cursor back on the row below and ends the run with
// RunInterrupted, as does a console that went away.
class ConsoleWaiter {
 public:
  ConsoleWaiter(HANDLE input, const ConsoleEnding& ending, ConsoleOutput& output)
      : input_(input), ending_(ending), output_(output) {}

  // Ends the run if an ending came.
  void serveEnding();
  // Blocks until an ending comes, the deadline passes, or, when `forInput`, the console has
  // input records; true then. Without `forInput` the input is not watched, so keys typed
  // meanwhile stay in the console.
  bool wait(std::optional<Instant> deadline, bool forInput);
  // Sleeps until the deadline, serving an ending.
  void sleepUntil(Instant deadline);

 private:
  HANDLE input_;
  const ConsoleEnding& ending_;
  ConsoleOutput& output_;
};

}  // namespace wheelbase
