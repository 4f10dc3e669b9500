#pragma once

#include "console/platform.h"
#include "console/time_of_day.h"
#include "platform/windows/console_waiter.h"

namespace wheelbase {

// The local time of day, read at start (GetLocalTime) and advanced by the monotonic clock
// (TimeOfDay). Sleeping goes through the waiter, so an ending is served during it and no key
// is read.
class WindowsTimeSource final : public TimeSource {
 public:
  explicit WindowsTimeSource(ConsoleWaiter& waiter);

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  ConsoleWaiter& waiter_;
  TimeOfDay day_;
};

}  // namespace wheelbase
