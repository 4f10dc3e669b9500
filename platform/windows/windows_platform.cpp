#include "platform/windows/windows_platform.h"

#include <string>

#include "platform/windows/closing_pause.h"
#include "platform/windows/console_input.h"
#include "platform/windows/console_key_translator.h"
#include "platform/windows/windows_session.h"
#include "platform/windows/windows_streams.h"

namespace wheelbase {
namespace {

// One of the console's own handles, whatever the standard handles were redirected to.
HANDLE openConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// A key press as the program knows one: modifiers alone and dead keys are none.
bool isAKey(const INPUT_RECORD& record) {
  const ConsoleRecord plain = ConsoleInput::plain(record);
  return plain.kind == ConsoleRecord::Kind::Key &&
         ConsoleKeyTranslator::translate(plain.key).has_value();
}

// The message on the row below what was written last, and a key read without echo. Keys
// typed before the message do not count: it is there to be read. A console that refuses ends
// the wait.
void waitForAKeyToClose(HANDLE input, HANDLE output) {
  DWORD mode = 0;
  const bool moded = GetConsoleMode(input, &mode);
  if (moded) {
    SetConsoleMode(input, mode & ~DWORD{ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                        ENABLE_PROCESSED_INPUT | ENABLE_MOUSE_INPUT});
  }
  FlushConsoleInputBuffer(input);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const bool midRow = GetConsoleScreenBufferInfo(output, &info) && info.dwCursorPosition.X != 0;
  std::wstring text = midRow ? L"\r\n" : L"";
  text.append(ClosingPause::Message.begin(), ClosingPause::Message.end());
  WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), nullptr, nullptr);
  for (;;) {
    INPUT_RECORD record{};
    DWORD count = 0;
    if (!ReadConsoleInputW(input, &record, 1, &count)) break;
    if (count == 1 && isAKey(record)) break;
  }
  if (moded) SetConsoleMode(input, mode);
}

}  // namespace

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
  return std::make_unique<WindowsSession>(input_, output_, needed_, buffer_, keyLog_);
}

void WindowsPlatform::ended(RunEnd how) {
  DWORD processes[2] = {};
  DWORD mode = 0;
  const bool outputOnConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != FALSE;
  if (!ClosingPause::wanted(how, GetConsoleProcessList(processes, 2), outputOnConsole)) return;
  const HANDLE input = openConsole(L"CONIN$");
  const HANDLE output = openConsole(L"CONOUT$");
  if (input != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE) {
    waitForAKeyToClose(input, output);
  }
  if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
  if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
}

}  // namespace wheelbase
