#pragma once

#include <optional>

#include "host/platform.h"

namespace wheelbase {

// What every platform's waiting has in common: one blocking wait over the machine's events
// (signals, a console's ending) and, when asked, the keyboard, up to a deadline, so an idle
// program uses no CPU; the events are served before each wait, and the display is brought up
// to date before it blocks, so the user never waits on a screen that shows less than the
// program wrote.
class EventWaiter {
 public:
  // Acts on the events recorded since the last call: may end the run.
  virtual void serveEvents() = 0;
  // Draws what the screen changed, then blocks until an event comes, the deadline passes, or,
  // when `forInput`, keys wait; true then. Without `forInput` keys typed meanwhile stay where
  // they are.
  bool wait(std::optional<Instant> deadline, bool forInput) {
    display_.update();
    return block(deadline, forInput);
  }
  // The monotonic clock the deadlines are on.
  virtual Instant now() const = 0;

  // Sleeps until the deadline, serving events; a wait that ends early waits again.
  void sleepUntil(Instant deadline) {
    for (;;) {
      serveEvents();
      if (now() >= deadline) return;
      wait(deadline, false);
    }
  }

  // A deadline as the whole milliseconds a system's wait takes: rounded up, so the wait never
  // wakes before the deadline and spins; -1 for none, 0 for one already passed.
  static int millisecondsUntil(std::optional<Instant> deadline, Instant now) {
    if (!deadline) return -1;
    if (*deadline <= now) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count());
  }

 protected:
  explicit EventWaiter(Display& display) : display_(display) {}
  ~EventWaiter() = default;

 private:
  // The platform's own blocking wait, as `wait` says.
  virtual bool block(std::optional<Instant> deadline, bool forInput) = 0;

  Display& display_;
};

}  // namespace wheelbase
