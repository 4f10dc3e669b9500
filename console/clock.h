#pragma once

#include "console/time_source.h"

namespace wheelbase {

// The time of day and the pause measured on it.
class Clock {
 public:
  static constexpr long double SecondsPerDay = 86400;

  explicit Clock(TimeSource& source) : source_(source) {}

  long double secondsSinceMidnight() { return source_.secondsSinceMidnight(); }
  // Returns once `seconds` have passed since the start, counted across midnight. Reads no
  // key and leaves the screen alone.
  void pause(int seconds);

 private:
  TimeSource& source_;
};

}  // namespace wheelbase
