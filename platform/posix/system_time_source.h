#pragma once

#include "console/platform.h"
#include "console/time_of_day.h"
#include "platform/posix/waiter.h"

namespace wheelbase {

// The local time of day, read at start (localtime_r) and advanced by the monotonic clock
// (TimeOfDay). Sleeping goes through the waiter, so signals are served during it and no key is
// read.
class SystemTimeSource final : public TimeSource {
 public:
  explicit SystemTimeSource(Waiter& waiter);

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  Waiter& waiter_;
  TimeOfDay day_;
};

}  // namespace wheelbase
