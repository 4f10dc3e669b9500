/*
 * Pairs one wall-clock reading with one steady_clock reading at construction, and later passes
 * only steady readings to day_. GetLocalTime is not asked again.
 */
#include "platform/windows/windows_time_source.h"

#include <windows.h>

namespace wheelbase {
namespace {

long double localSecondsSinceMidnight() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return local.wHour * 3600.0L + local.wMinute * 60.0L + local.wSecond +
         local.wMilliseconds / 1000.0L;
}

}  // namespace

WindowsTimeSource::WindowsTimeSource(ConsoleWaiter& waiter)
    : waiter_(waiter), day_(localSecondsSinceMidnight(), std::chrono::steady_clock::now()) {}

long double WindowsTimeSource::secondsSinceMidnight() {
  return day_.secondsSinceMidnight(std::chrono::steady_clock::now());
}

void WindowsTimeSource::sleepFor(std::chrono::nanoseconds duration) {
  // A deadline on the same clock as the waiter's now(), so the two compare directly.
  waiter_.sleepUntil(std::chrono::steady_clock::now() + duration);
}

}  // namespace wheelbase
