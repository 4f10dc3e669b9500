/*
 * Blocks the given signals and notes which of them were not blocked before, so that release()
 * unblocks those alone.
 */
#include "platform/posix/signal_hold.h"

#include <utility>

namespace wheelbase {

SignalHold::SignalHold(const sigset_t& held, std::function<void()> installHandlers)
    : installHandlers_(std::move(installHandlers)) {
  sigset_t before;
  sigprocmask(SIG_BLOCK, &held, &before);
  sigemptyset(&held_);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&held, signal) == 1 && sigismember(&before, signal) == 0) {
      sigaddset(&held_, signal);
    }
  }
}

void SignalHold::release() {
  // The destructor comes here even after end(), and must not unblock twice.
  if (!holding_) return;
  holding_ = false;
  sigprocmask(SIG_UNBLOCK, &held_, nullptr);
}

}  // namespace wheelbase
