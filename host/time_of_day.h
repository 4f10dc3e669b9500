#pragma once

#include <chrono>
#include <cmath>

#include "host/platform.h"

namespace wheelbase {

// The local time of day read from the wall clock once, and advanced by the
// monotonic clock from then on, so that a step of the wall clock (NTP, daylight saving)
// never stretches or cuts a pause.
class TimeOfDay {
 public:
  // `secondsAtStart`: the local time since midnight that the wall clock gave at `start`.
  TimeOfDay(long double secondsAtStart, Instant start)
      : startSeconds_(secondsAtStart), start_(start) {}

  long double secondsSinceMidnight(Instant now) const {
    const std::chrono::duration<long double> elapsed = now - start_;
    return std::fmod(startSeconds_ + elapsed.count(), SecondsPerDay);
  }

 private:
  long double startSeconds_;
  Instant start_;
};

}  // namespace wheelbase
