#pragma once

#include "host/local_date_time.h"

namespace wheelbase {

// The machine's wall clock: read once, when the time of day is first asked, and for the date
// of a record. Each platform defines it in its own wall_clock.cpp.
struct WallClock {
  // Seconds since local midnight now.
  static long double localSecondsSinceMidnight();
  // The local date and time now, with the time zone's offset from UTC.
  static LocalDateTime localDateTime();
};

}  // namespace wheelbase
