#pragma once

#include "host/event_waiter.h"
#include "host/platform.h"
#include "host/time_of_day.h"

namespace wheelbase {

// The local time of day that the platform read from the wall clock at start, advanced by the
// monotonic clock (TimeOfDay). Sleeping goes through the platform's waiter, so its events are
// served during it and no key is read.
class LocalTimeSource final : public TimeSource {
 public:
  LocalTimeSource(long double localSecondsAtStart, EventWaiter& waiter)
      : waiter_(waiter), day_(localSecondsAtStart, waiter.now()) {}

  long double secondsSinceMidnight() override { return day_.secondsSinceMidnight(waiter_.now()); }
  void sleepFor(std::chrono::nanoseconds duration) override {
    waiter_.sleepUntil(waiter_.now() + duration);
  }

 private:
  EventWaiter& waiter_;
  TimeOfDay day_;
};

}  // namespace wheelbase
