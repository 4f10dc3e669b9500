/*
 * Checks a time of day carried forward by elapsed monotonic time.
 */
#include "host/time_of_day.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

using namespace std::chrono_literals;

TEST(TimeOfDay, AdvancesWithTheMonotonicClockAndWrapsAtMidnight) {
  const Instant start{};
  const TimeOfDay day(86399.5L, start);
  EXPECT_EQ(day.secondsSinceMidnight(start), 86399.5L);
  EXPECT_EQ(day.secondsSinceMidnight(start + 250ms), 86399.75L);
  EXPECT_EQ(day.secondsSinceMidnight(start + 1s), 0.5L);
  // 86399.5 + 86401 = 172800.5 passes two midnights; subtracting 86400 only once would leave
  // 86400.5.
  EXPECT_EQ(day.secondsSinceMidnight(start + 24h + 1s), 0.5L);
}

}  // namespace
}  // namespace wheelbase
