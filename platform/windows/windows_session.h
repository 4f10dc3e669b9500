#pragma once

#include <windows.h>

#include <vector>

#include "host/local_time_source.h"
#include "host/platform.h"
#include "host/wall_clock.h"
#include "platform/windows/console_ending.h"
#include "platform/windows/console_input.h"
#include "platform/windows/console_mode.h"
#include "platform/windows/console_output.h"
#include "platform/windows/console_waiter.h"

namespace wheelbase {

// The console taken over on Windows. Each part takes its share in the constructor, in the
// order of the members, and the destructor gives the shares back in reverse: the cursor where
// the screen had it, then the console's modes and cursor, then the control handler.
class WindowsSession final : public TerminalSession {
 public:
  // `log`, if any, is told each key event read.
  WindowsSession(HANDLE input, HANDLE output, ScreenSize needed, std::vector<CHAR_INFO>& buffer,
                 KeyBytesLog* log = nullptr)
      : mode_(input, output),
        output_(output, needed, mode_.cursorFound().dwSize, buffer),
        waiter_(input, ending_, output_),
        keys_(input, waiter_, output_, log),
        time_(WallClock::localSecondsSinceMidnight, waiter_) {}

  Display& display() override { return output_; }
  KeySource& keys() override { return keys_; }
  TimeSource& time() override { return time_; }

 private:
  ConsoleEnding ending_;
  ConsoleMode mode_;
  ConsoleOutput output_;
  ConsoleWaiter waiter_;
  ConsoleInput keys_;
  LocalTimeSource time_;
};

}  // namespace wheelbase
