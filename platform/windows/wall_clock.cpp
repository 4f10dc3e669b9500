#include "host/wall_clock.h"

#include <windows.h>

namespace wheelbase {

// GetLocalTime.
long double WallClock::localSecondsSinceMidnight() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return local.wHour * 3600.0L + local.wMinute * 60.0L + local.wSecond +
         local.wMilliseconds / 1000.0L;
}

// One reading of the clock in UTC, then made local, so the offset is that of the same moment.
LocalDateTime WallClock::localDateTime() {
  FILETIME utc{};
  GetSystemTimeAsFileTime(&utc);
  FILETIME localTime{};
  SYSTEMTIME local{};
  if (!FileTimeToLocalFileTime(&utc, &localTime) || !FileTimeToSystemTime(&localTime, &local)) {
    localTime = utc;
    FileTimeToSystemTime(&utc, &local);
  }
  const auto ticks = [](const FILETIME& time) {
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime);
  };
  constexpr long long TicksPerMinute = 60LL * 10'000'000;  // of 100 ns
  return {local.wYear,
          local.wMonth,
          local.wDay,
          local.wHour,
          local.wMinute,
          local.wSecond,
          static_cast<int>((ticks(localTime) - ticks(utc)) / TicksPerMinute)};
}

}  // namespace wheelbase
