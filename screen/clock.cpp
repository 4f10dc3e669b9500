#include "screen/clock.h"

#include <cmath>

namespace wheelbase {
namespace {

// Time from `start` to `reading` on a clock that starts again at midnight. Kept within half a
// day either way, so that a start rounded a little above the reading counts as no time rather
// than as nearly a whole day.
long double elapsedSince(float start, long double reading) {
  long double elapsed = reading - start;
  if (elapsed < -SecondsPerDay / 2) elapsed += SecondsPerDay;
  if (elapsed >= SecondsPerDay / 2) elapsed -= SecondsPerDay;
  return elapsed;
}

}  // namespace

void Clock::pause(int seconds) {
  // Kept in single precision, as the PC kept it: late in the day the start is rounded to
  // 1/128 s, and that rounding is part of how long the pause lasts.
  const float pauseStart = static_cast<float>(secondsSinceMidnight());
  for (;;) {
    const long double remaining = seconds - elapsedSince(pauseStart, secondsSinceMidnight());
    if (remaining <= 0) return;
    source_.sleepFor(std::chrono::nanoseconds(static_cast<long long>(std::ceil(remaining * 1e9L))));
  }
}

}  // namespace wheelbase
