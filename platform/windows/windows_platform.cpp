#include "platform/windows/windows_platform.h"

#include "platform/windows/windows_session.h"
#include "platform/windows/windows_streams.h"

namespace wheelbase {

WindowsPlatform::WindowsPlatform(ScreenSize needed)
    : input_(GetStdHandle(STD_INPUT_HANDLE)),
      output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      needed_(needed) {}

std::optional<std::string> WindowsPlatform::terminalProblem() {
  DWORD mode = 0;
  if (!GetConsoleMode(input_, &mode) || !GetConsoleMode(output_, &mode)) {
    return std::string(Platform::NotAConsole);
  }
  return std::nullopt;
}

// The largest window the buffer is kept for; a larger one grows it while drawing.
bool WindowsPlatform::reserveMemory() {
  return tryReserve(buffer_, 200 * 80);
}

void WindowsPlatform::writeStandardOutput(std::string_view text) {
  HandleChannel(STD_OUTPUT_HANDLE).write(text);
}

void WindowsPlatform::writeStandardError(std::string_view text) {
  HandleChannel(STD_ERROR_HANDLE).write(text);
}

std::unique_ptr<TerminalSession> WindowsPlatform::takeOver() {
  return std::make_unique<WindowsSession>(input_, output_, needed_, buffer_);
}

}  // namespace wheelbase
