#pragma once

#include "host/platform.h"

namespace wheelbase {

// The time of day and the pause measured on it.
class Clock {
 public:
  explicit Clock(TimeSource& source) : source_(source) {}

  long double secondsSinceMidnight() { return source_.secondsSinceMidnight(); }
  // Returns once `seconds` have passed since the start, counted across midnight. Reads no
  // key and leaves the screen alone.
  void pause(int seconds);

 private:
  TimeSource& source_;
};

}  // namespace wheelbase
