/*
 * Waits for the ending's event and, if asked, for input; true means input is ready, false a
 * timeout. An ending leaves as an exception instead, after the output is handed back.
 */
#include "platform/windows/console_waiter.h"

namespace wheelbase {

void ConsoleWaiter::serveEvents() {
  const std::optional<RunInterrupted::Cause> cause = ending_.cause();
  if (!cause) return;
  output_.handBack(HandBack::OnTheRowBelow);
  throw RunInterrupted(*cause);
}

bool ConsoleWaiter::block(std::optional<Instant> deadline, bool forInput) {
  const int milliseconds = millisecondsUntil(deadline, now());
  const DWORD timeout = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  // The ending comes first: when both are signalled, the lowest index is reported, and a count of
  // 1 leaves the input out.
  const HANDLE handles[] = {ending_.event(), input_};
  const DWORD woken = WaitForMultipleObjects(forInput ? 2 : 1, handles, FALSE, timeout);
  switch (woken) {
    case WAIT_OBJECT_0:
      serveEvents();
      return false;
    case WAIT_OBJECT_0 + 1:
      return true;
    case WAIT_TIMEOUT:
      return false;
    default:
      throw RunInterrupted::terminalLost();
  }
}

}  // namespace wheelbase
