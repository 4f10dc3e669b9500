/*
 * Reads the modes and the cursor before changing anything, since the destructor writes back what
 * was read here.
 */
#include "platform/windows/console_mode.h"

namespace wheelbase {

ConsoleMode::ConsoleMode(HANDLE input, HANDLE output) : input_(input), output_(output) {
  GetConsoleMode(input_, &inputMode_);
  GetConsoleMode(output_, &outputMode_);
  GetConsoleCursorInfo(output_, &cursor_);
  // Virtual terminal input goes too, so that arrows arrive as virtual keys the translator knows,
  // not as escape sequences.
  const DWORD keysOnly = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT |
                         ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
  SetConsoleMode(input_, (inputMode_ & ~keysOnly) | ENABLE_WINDOW_INPUT);
  SetConsoleMode(output_, outputMode_ | ENABLE_PROCESSED_OUTPUT);
}

ConsoleMode::~ConsoleMode() {
  SetConsoleCursorInfo(output_, &cursor_);
  SetConsoleMode(output_, outputMode_);
  SetConsoleMode(input_, inputMode_);
}

}  // namespace wheelbase
