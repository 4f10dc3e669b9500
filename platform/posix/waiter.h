#pragma once

#include <optional>

#include "host/event_waiter.h"
#include "host/platform.h"
#include "platform/posix/signal_events.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/signal_policy.h"

namespace wheelbase {

// Every wait of the program: the screen's frame written, then one poll() over the signal pipe
// and the terminal, up to a deadline, so an idle program uses no CPU and a signal is served in
// any wait, as the signal policy says; a terminal that went away ends the run with
// RunInterrupted. The first wait ends the hold on the session's signals.
class Waiter final : public EventWaiter {
 public:
  Waiter(int terminalFd, SignalEvents& signals, SignalHold& hold, SignalPolicy& policy,
         Display& display)
      : EventWaiter(display),
        terminalFd_(terminalFd),
        signals_(signals),
        hold_(hold),
        policy_(policy) {}

  void serveEvents() override { policy_.serve(); }
  Instant now() const override { return std::chrono::steady_clock::now(); }

 private:
  // Without `forInput` the terminal is only watched for its end, so keys typed meanwhile stay
  // in it.
  bool block(std::optional<Instant> deadline, bool forInput) override;

  int terminalFd_;
  SignalEvents& signals_;
  SignalHold& hold_;
  SignalPolicy& policy_;
};

}  // namespace wheelbase
