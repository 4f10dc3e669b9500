#pragma once

#include "console/platform.h"
#include "console/time_of_day.h"

namespace wheelbase {

// The browser's local time of day, read at start and advanced by the monotonic clock
// (TimeOfDay). Sleeping yields to the browser and reads no key.
class WebTimeSource final : public TimeSource {
 public:
  WebTimeSource();

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  TimeOfDay day_;
};

}  // namespace wheelbase
