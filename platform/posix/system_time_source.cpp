/*
 * Tells the local time of day and sleeps through the waiter; the wall clock is read once, in the
 * constructor, and later times are worked out from the steady clock.
 */
#include "platform/posix/system_time_source.h"

#include <ctime>

namespace wheelbase {
namespace {

long double localSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // Half a second past 01:02:03 gives 3600 + 120 + 3 + 0.5 = 3723.5.
  return local.tm_hour * 3600.0L + local.tm_min * 60.0L + local.tm_sec + now.tv_nsec / 1e9L;
}

}  // namespace

SystemTimeSource::SystemTimeSource(Waiter& waiter)
    : waiter_(waiter), day_(localSecondsSinceMidnight(), std::chrono::steady_clock::now()) {}

long double SystemTimeSource::secondsSinceMidnight() {
  return day_.secondsSinceMidnight(std::chrono::steady_clock::now());
}

void SystemTimeSource::sleepFor(std::chrono::nanoseconds duration) {
  waiter_.sleepUntil(std::chrono::steady_clock::now() + duration);
}

}  // namespace wheelbase
