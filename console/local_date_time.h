#pragma once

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
};

// The platform's reading of the wall clock, now.
using LocalDateTimeSource = LocalDateTime (*)();

}  // namespace wheelbase
