#include "platform/windows/console_ending.h"

#include <atomic>

#include "host/platform.h"

namespace wheelbase {
namespace {

// The handler runs on a thread of its own, so what it records is shared with it here.
HANDLE endEvent = nullptr;
// 0 until an ending came, then 1 + its cause.
std::atomic<int> endCause{0};

int recorded(RunInterrupted::Cause cause) {
  return 1 + static_cast<int>(cause);
}

BOOL WINAPI onControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return TRUE;
    case CTRL_CLOSE_EVENT:
      endCause = recorded(RunInterrupted::Cause::HangUp);
      break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      endCause = recorded(RunInterrupted::Cause::Terminate);
      break;
    default:
      return FALSE;
  }
  SetEvent(endEvent);
  // Returning would end the process at once; the main thread ends it with its status, or the
  // system does after its grace period.
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

ConsoleEnding::ConsoleEnding() {
  endEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (endEvent == nullptr) throw StartUpFailure("cannot create an event");
  endCause = 0;
  SetConsoleCtrlHandler(onControl, TRUE);
}

ConsoleEnding::~ConsoleEnding() {
  SetConsoleCtrlHandler(onControl, FALSE);
  CloseHandle(endEvent);
  endEvent = nullptr;
}

HANDLE ConsoleEnding::event() const {
  return endEvent;
}

std::optional<RunInterrupted::Cause> ConsoleEnding::cause() const {
  const int cause = endCause;
  if (cause == 0) return std::nullopt;
  return static_cast<RunInterrupted::Cause>(cause - 1);
}

}  // namespace wheelbase
