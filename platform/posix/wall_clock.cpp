/*
 * Reads the system's real-time clock and breaks it down in the local time zone.
 */
#include "host/wall_clock.h"

#include <ctime>

namespace wheelbase {

// clock_gettime and localtime_r.
long double WallClock::localSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // At 13:45:30.5 this adds 46800 + 2700 + 30 + 0.5 = 49530.5.
  return local.tm_hour * 3600.0L + local.tm_min * 60.0L + local.tm_sec + now.tv_nsec / 1e9L;
}

LocalDateTime WallClock::localDateTime() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return LocalDateTime::of(local, local.tm_gmtoff);
}

}  // namespace wheelbase
