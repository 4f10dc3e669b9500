#include "platform/posix/system_time_source.h"

#include <cmath>
#include <ctime>

namespace wheelbase {
namespace {

long double localSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0L + local.tm_min * 60.0L + local.tm_sec + now.tv_nsec / 1e9L;
}

}  // namespace

SystemTimeSource::SystemTimeSource(Waiter& waiter)
    : waiter_(waiter),
      start_(std::chrono::steady_clock::now()),
      startSeconds_(localSecondsSinceMidnight()) {}

long double SystemTimeSource::secondsSinceMidnight() {
  const std::chrono::duration<long double> elapsed = std::chrono::steady_clock::now() - start_;
  return std::fmod(startSeconds_ + elapsed.count(), SecondsPerDay);
}

void SystemTimeSource::sleepFor(std::chrono::nanoseconds duration) {
  waiter_.sleepUntil(std::chrono::steady_clock::now() + duration);
}

}  // namespace wheelbase
