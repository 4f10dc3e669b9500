#pragma once

namespace wheelbase {

// The machine's wall clock, read once at start for the time of day.
struct WallClock {
  // Seconds since local midnight now (clock_gettime, localtime_r).
  static long double localSecondsSinceMidnight();
};

}  // namespace wheelbase
