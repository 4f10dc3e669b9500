#include "platform/windows/console_waiter.h"

#include <algorithm>
#include <chrono>

namespace wheelbase {

void ConsoleWaiter::serveEnding() {
  const std::optional<int> signal = ending_.signal();
  if (!signal) return;
  output_.handBack(HandBack::OnTheRowBelow);
  throw RunInterrupted::bySignal(*signal);
}

bool ConsoleWaiter::wait(std::optional<Instant> deadline, bool forInput) {
  DWORD timeout = INFINITE;
  if (deadline) {
    // Rounded up, so the wait never wakes before the deadline and spins.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    timeout = static_cast<DWORD>(std::max<long long>(left.count(), 0));
  }
  const HANDLE handles[] = {ending_.event(), input_};
  const DWORD woken = WaitForMultipleObjects(forInput ? 2 : 1, handles, FALSE, timeout);
  switch (woken) {
    case WAIT_OBJECT_0:
      serveEnding();
      return false;
    case WAIT_OBJECT_0 + 1:
      return true;
    case WAIT_TIMEOUT:
      return false;
    default:
      throw RunInterrupted::terminalLost();
  }
}

void ConsoleWaiter::sleepUntil(Instant deadline) {
  for (;;) {
    serveEnding();
    if (std::chrono::steady_clock::now() >= deadline) return;
    wait(deadline, false);
  }
}

}  // namespace wheelbase
