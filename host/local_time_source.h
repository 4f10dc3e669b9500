#pragma once

#include <optional>

#include "host/event_waiter.h"
#include "host/platform.h"
#include "host/time_of_day.h"

namespace wheelbase {

// The local time of day that the platform reads from the wall clock when it is first asked,
// advanced by the monotonic clock (TimeOfDay) from then on: a start that never asks the time
// never reads the time zone. Sleeping goes through the platform's waiter, so its events are
// served during it and no key is read.
class LocalTimeSource final : public TimeSource {
 public:
  // `wallClock`: the local seconds since midnight now, as the platform reads them.
  LocalTimeSource(long double (*wallClock)(), EventWaiter& waiter)
      : wallClock_(wallClock), waiter_(waiter) {}

  long double secondsSinceMidnight() override {
    const Instant now = waiter_.now();
    if (!day_) day_.emplace(wallClock_(), now);
    return day_->secondsSinceMidnight(now);
  }
  void sleepFor(std::chrono::nanoseconds duration) override {
    waiter_.sleepUntil(waiter_.now() + duration);
  }

 private:
  long double (*wallClock_)();
  EventWaiter& waiter_;
  std::optional<TimeOfDay> day_;
};

}  // namespace wheelbase
