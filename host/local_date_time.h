#pragma once

#include <ctime>

namespace wheelbase {

// A moment of the machine's wall clock as its local calendar and time zone give it, for a
// record that says when it was made.
struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int utcOffsetMinutes = 0;  // local time less UTC

  // From the C library's broken-down local time (localtime_r), whose offset is in seconds.
  static LocalDateTime of(const std::tm& local, long utcOffsetSeconds) {
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(utcOffsetSeconds / 60)};
  }
};

// The platform's reading of the wall clock, now.
using LocalDateTimeSource = LocalDateTime (*)();

}  // namespace wheelbase
