#pragma once

#include <windows.h>

namespace wheelbase {

// The console's modes while the program has it, from the constructor on, and put back as
// they were found by the destructor: input without line editing, echo or processed keys (so
// Ctrl+C is the key 3), with window size events; output that acts on the bell and the new
// line the program writes as text; the cursor's size and visibility too.
class ConsoleMode {
 public:
  ConsoleMode(HANDLE input, HANDLE output);
  ~ConsoleMode();
  ConsoleMode(const ConsoleMode&) = delete;
  ConsoleMode& operator=(const ConsoleMode&) = delete;

  const CONSOLE_CURSOR_INFO& cursorFound() const { return cursor_; }

 private:
  HANDLE input_;
  HANDLE output_;
  DWORD inputMode_ = 0;
  DWORD outputMode_ = 0;
  CONSOLE_CURSOR_INFO cursor_{25, TRUE};
};

}  // namespace wheelbase
