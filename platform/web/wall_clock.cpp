#include "host/wall_clock.h"

#include <emscripten.h>

#include <ctime>

EM_JS(double, wbs_local_seconds, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});

namespace wheelbase {

// The browser's clock, to the millisecond.
long double WallClock::localSecondsSinceMidnight() {
  return wbs_local_seconds();
}

// Emscripten's C library reads the browser's clock and time zone.
LocalDateTime WallClock::localDateTime() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return LocalDateTime::of(local, local.tm_gmtoff);
}

}  // namespace wheelbase
