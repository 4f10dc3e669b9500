#pragma once

#include <optional>

#include "host/event_waiter.h"
#include "platform/web/page.h"

namespace wheelbase {

// Every wait of the program in the page: the screen's frame written, then it yields to the
// browser until the widget has input (when asked) or the deadline passes, so an idle page uses
// no CPU. Nothing comes from outside the page to serve.
class WebWaiter final : public EventWaiter {
 public:
  explicit WebWaiter(Display& display) : EventWaiter(display) {}

  void serveEvents() override {}
  Instant now() const override { return std::chrono::steady_clock::now(); }

 private:
  bool block(std::optional<Instant> deadline, bool forInput) override {
    const int milliseconds = millisecondsUntil(deadline, now());
    if (forInput) {
      Page::awaitInput(milliseconds);
      return true;
    }
    Page::sleep(milliseconds);
    return false;
  }
};

}  // namespace wheelbase
