#pragma once

#include <chrono>

#include "console/terminal/terminal_session.h"
#include "console/time_source.h"

namespace wheelbase {

// The time of day: local time since midnight taken once at start, advanced by the monotonic
// clock, so a step of the wall clock (NTP, daylight saving) never stretches or cuts a pause.
// Sleeping goes through the terminal's wait, so signals are served during it.
class SystemTimeSource final : public TimeSource {
 public:
  explicit SystemTimeSource(TerminalSession& terminal);

  long double secondsSinceMidnight() override;
  void sleepFor(std::chrono::nanoseconds duration) override;

 private:
  TerminalSession& terminal_;
  std::chrono::steady_clock::time_point start_;
  long double startSeconds_;
};

}  // namespace wheelbase
