#include "screen/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::FakeTimeSource;

TEST(Clock, APauseFrom1000ReturnsAtTheFirstReadingOf1005OrMore) {
  FakeTimeSource time({1000.0L, 1001.0L, 1004.9L, 1004.99L, 1005.0L, 1007.0L});
  Clock clock(time);
  clock.pause(5);
  EXPECT_EQ(time.lastReading(), 1005.0L);
}

TEST(Clock, APauseAcrossMidnightLastsFiveSeconds) {
  FakeTimeSource time({86398.0L});  // then advanced by each sleep, wrapping at midnight
  Clock clock(time);
  clock.pause(5);
  EXPECT_GE(time.lastReading(), 3.0L);
  EXPECT_LT(time.lastReading(), 3.1L);
}

TEST(Clock, SleepsRatherThanReadingWithoutPause) {
  FakeTimeSource time({2000.0L});
  Clock clock(time);
  clock.pause(5);
  EXPECT_LE(time.reads, 4);
  EXPECT_GE(time.slept, std::chrono::seconds(5));
}

TEST(Clock, TheStartIsKeptInSinglePrecision) {
  // Late in the day single precision holds readings to 1/128 s: 80000.003 is kept as 80000,
  // so the pause ends at the first reading of 80005 or more, 3 ms early.
  FakeTimeSource time({80000.003L, 80004.999L, 80005.0L, 80005.004L});
  Clock clock(time);
  clock.pause(5);
  EXPECT_EQ(time.lastReading(), 80005.0L);
}

TEST(Clock, AStartRoundedAboveTheReadingCountsAsNoTimeNotAsADay) {
  // 86399.998 is kept as 86400.0; the readings after it must not look a day away.
  FakeTimeSource time({86399.998L, 86399.999L, 2.0L, 4.99L, 5.0L, 5.5L});
  Clock clock(time);
  clock.pause(5);
  EXPECT_EQ(time.lastReading(), 5.0L);
}

}  // namespace
}  // namespace wheelbase
