#include "platform/windows/windows_time_source.h"

#include <windows.h>

#include <cmath>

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
    : waiter_(waiter),
      start_(std::chrono::steady_clock::now()),
      startSeconds_(localSecondsSinceMidnight()) {}

long double WindowsTimeSource::secondsSinceMidnight() {
  const std::chrono::duration<long double> elapsed = std::chrono::steady_clock::now() - start_;
  return std::fmod(startSeconds_ + elapsed.count(), SecondsPerDay);
}

void WindowsTimeSource::sleepFor(std::chrono::nanoseconds duration) {
  waiter_.sleepUntil(std::chrono::steady_clock::now() + duration);
}

}  // namespace wheelbase
