#include "platform/posix/waiter.h"

#include <poll.h>

#include <cerrno>
#include <chrono>

namespace wheelbase {
namespace {

int millisecondsUntil(std::optional<Instant> deadline) {
  if (!deadline) return -1;
  const auto left = *deadline - std::chrono::steady_clock::now();
  if (left <= left.zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

void Waiter::serveSignals() {
  std::uint8_t events = signals_.take();
  // Ended from outside: the shell's prompt goes on the row below wherever the program was.
  const auto endedBy = [&](int signal) {
    output_.handBack(HandBack::OnTheRowBelow);
    return RunInterrupted::bySignal(signal);
  };
  if (events & SignalEvents::Terminate) throw endedBy(SIGTERM);
  if (events & SignalEvents::HangUp) throw endedBy(SIGHUP);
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

bool Waiter::wait(std::optional<Instant> deadline, bool forInput) {
  if (signals_.pending()) return false;  // read from the pipe during a write: served first
  pollfd fds[2] = {
      {signals_.fd(), POLLIN, 0},
      {terminalFd_, static_cast<short>(forInput ? POLLIN : 0), 0},
  };
  if (poll(fds, 2, millisecondsUntil(deadline)) < 0) {
    if (errno == EINTR) return false;
    throw RunInterrupted::terminalLost();
  }
  const short terminal = fds[1].revents;
  if (forInput) return terminal != 0;  // input, or the end that reading it will tell
  if (terminal & (POLLHUP | POLLERR | POLLNVAL)) throw RunInterrupted::terminalLost();
  return false;
}

bool Waiter::inputWaiting() const {
  pollfd input{terminalFd_, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

void Waiter::sleepUntil(Instant deadline) {
  for (;;) {
    serveSignals();
    if (std::chrono::steady_clock::now() >= deadline) return;
    wait(deadline, false);
  }
}

}  // namespace wheelbase
