#pragma once

#include "console/platform.h"
#include "platform/windows/console_waiter.h"

namespace wheelbase {

// The time of day: the local time since midnight taken once at start, advanced by the
// monotonic clock, so a step of the wall clock never stretches or cuts a pause. Sleeping goes
// through the waiter, so an ending is served during it and no key is read.
class WindowsTimeSource final : public TimeSource {
 public:
  explicit WindowsTimeSource(ConsoleWaiter& waiter);

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  ConsoleWaiter& waiter_;
  Instant start_;
  long double startSeconds_;
};

}  // namespace wheelbase
