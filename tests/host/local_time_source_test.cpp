#include "host/local_time_source.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

using namespace std::chrono_literals;

class NoDisplay final : public Display {
 public:
  void show(const TextScreen&) override {}
};

// A wait on a clock of its own, which only moves on: to a wait's deadline, or as told.
class SteppedWaiter final : public EventWaiter {
 public:
  explicit SteppedWaiter(Display& display) : EventWaiter(display) {}
  void serveEvents() override {}
  Instant now() const override { return now_; }
  void advance(std::chrono::nanoseconds by) { now_ += by; }

 private:
  bool block(std::optional<Instant> deadline, bool) override {
    now_ = deadline.value_or(now_);
    return false;
  }
  Instant now_{};
};

int wallClockReads = 0;
long double wallClockAt1000() {
  ++wallClockReads;
  return 1000;
}

// The wall clock is read when the time is first asked, not at start, and only then: later
// readings go on from it by the monotonic clock, as a sleep moves it.
TEST(LocalTimeSource, ReadsTheWallClockOnceWhenTheTimeIsFirstAsked) {
  NoDisplay display;
  SteppedWaiter waiter(display);
  wallClockReads = 0;
  LocalTimeSource time(wallClockAt1000, waiter);
  waiter.advance(3s);
  EXPECT_EQ(wallClockReads, 0);
  EXPECT_EQ(time.secondsSinceMidnight(), 1000);
  time.sleepFor(2500ms);
  EXPECT_EQ(time.secondsSinceMidnight(), 1002.5L);
  EXPECT_EQ(wallClockReads, 1);
}

}  // namespace
}  // namespace wheelbase
