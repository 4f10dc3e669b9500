#pragma once

#include <chrono>

namespace wheelbase {

// The time of day as the platform gives it.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since local midnight, from 0 up to (not including) 86400.
  virtual long double secondsSinceMidnight() = 0;
  // Sleeps about this long (it may wake earlier); never spins.
  virtual void sleepFor(std::chrono::nanoseconds duration) = 0;
};

}  // namespace wheelbase
