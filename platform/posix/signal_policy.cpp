#include "platform/posix/signal_policy.h"

namespace wheelbase {

void SignalPolicy::serve() {
  std::uint8_t events = signals_.take();
  // Ended from outside: the shell's prompt goes on the row below wherever the program was.
  const auto endedBy = [&](RunInterrupted::Cause cause) {
    output_.handBack(HandBack::OnTheRowBelow);
    return RunInterrupted(cause);
  };
  if (events & SignalEvents::Terminate) throw endedBy(RunInterrupted::Cause::Terminate);
  if (events & SignalEvents::HangUp) throw endedBy(RunInterrupted::Cause::HangUp);
  if (events & SignalEvents::Suspend) {
    output_.handBack(HandBack::ForAWhile);
    mode_.handBack();
    SignalEvents::stopProcess();
    events = static_cast<std::uint8_t>(events | signals_.take() | SignalEvents::Continued);
  }
  if (events & SignalEvents::Continued) {
    mode_.resume();
    output_.resume();
  } else if (events & SignalEvents::Resized) {
    output_.repaint();
  }
}

}  // namespace wheelbase
