#pragma once

#include <windows.h>

#include <optional>

#include "host/event_waiter.h"
#include "host/platform.h"
#include "platform/windows/console_ending.h"
#include "platform/windows/console_output.h"

namespace wheelbase {

// Every wait of the program: the screen's frame written, then one WaitForMultipleObjects over
// the ending's event and the console's input, up to a deadline, so an idle program uses no CPU
// and an ending is served in any wait. An ending hands the cursor back on the row below and ends
// the run with RunInterrupted, as does a console that went away.
class ConsoleWaiter final : public EventWaiter {
 public:
  ConsoleWaiter(HANDLE input, const ConsoleEnding& ending, ConsoleOutput& output)
      : EventWaiter(output), input_(input), ending_(ending), output_(output) {}

  // Ends the run if an ending came.
  void serveEvents() override;
  Instant now() const override { return std::chrono::steady_clock::now(); }

 private:
  // Without `forInput` the input is not watched, so keys typed meanwhile stay in the console.
  bool block(std::optional<Instant> deadline, bool forInput) override;

  HANDLE input_;
  const ConsoleEnding& ending_;
  ConsoleOutput& output_;
};

}  // namespace wheelbase
