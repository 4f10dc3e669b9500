#pragma once

#include "console/platform.h"
#include "platform/posix/waiter.h"

namespace wheelbase {

// The time of day: local time since midnight taken once at start, advanced by the monotonic
// clock, so a step of the wall clock (NTP, daylight saving) never stretches or cuts a pause.
// Sleeping goes through the waiter, so signals are served during it and no key is read.
class SystemTimeSource final : public TimeSource {
 public:
  explicit SystemTimeSource(Waiter& waiter);

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  Waiter& waiter_;
  Instant start_;
  long double startSeconds_;
};

}  // namespace wheelbase
