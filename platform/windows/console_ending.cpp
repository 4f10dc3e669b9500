#include "platform/windows/console_ending.h"

#include <atomic>

#include "console/platform.h"

namespace wheelbase {
namespace {

// The POSIX numbers of the signals the endings stand for, so that the statuses are the same.
constexpr int HangUp = 1;
constexpr int Terminate = 15;

// The handler runs on a thread of its own, so what it records is shared with it here.
HANDLE endEvent = nullptr;
std::atomic<int> endSignal{0};

BOOL WINAPI onControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return TRUE;
    case CTRL_CLOSE_EVENT:
      endSignal = HangUp;
      break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      endSignal = Terminate;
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
  if (endEvent == nullptr) throw StartUpFailure("wheelbase-speed: cannot create an event");
  endSignal = 0;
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

std::optional<int> ConsoleEnding::signal() const {
  const int signal = endSignal;
  if (signal == 0) return std::nullopt;
  return signal;
}

}  // namespace wheelbase
