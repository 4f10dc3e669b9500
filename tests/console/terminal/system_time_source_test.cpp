/*
 * Checks SystemTimeSource against the machine's real clocks: its reading against the local time of
 * day, and a pause made through a Clock for both its length and the processor time it uses. Each
 * test first builds the TerminalSession that the time source takes.
 */
#include "console/terminal/system_time_source.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "console/clock.h"

namespace wheelbase {
namespace {

// Adds user and system time of the whole process, so work done in the kernel counts too. The
// difference between two calls is the cost of what ran between them.
std::chrono::microseconds cpuUsed() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

TEST(SystemTimeSource, ReadsTheLocalTimeOfDay) {
  TerminalSession terminal(STDIN_FILENO, STDOUT_FILENO);
  SystemTimeSource time(terminal);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const long double expected = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const long double reading = time.secondsSinceMidnight();
  EXPECT_GE(reading, 0);
  EXPECT_LT(reading, 86400);
  const long double gap = std::fabs(reading - expected);
  // The clocks are read one after the other, so they may differ slightly. If midnight falls
  // between, 86399 against 0.2 gives a gap of 86398.8, which also counts as close.
  EXPECT_TRUE(gap < 2 || gap > 86398) << static_cast<double>(reading);
}

// One test of behaviour in time, with bounds a loaded machine cannot break.
TEST(SystemTimeSource, AFiveSecondPauseLastsFiveSecondsAndSleeps) {
  TerminalSession terminal(STDIN_FILENO, STDOUT_FILENO);
  SystemTimeSource time(terminal);
  Clock clock(time);
  const auto cpuBefore = cpuUsed();
  const auto start = std::chrono::steady_clock::now();
  clock.pause(5);
  const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - start;
  EXPECT_GE(lasted.count(), 5.0);
  EXPECT_LT(lasted.count(), 5.5);
  const auto cpu = cpuUsed() - cpuBefore;
  RecordProperty("pause_cpu_microseconds", std::to_string(cpu.count()));
  EXPECT_LT(cpu, std::chrono::milliseconds(250));  // a spinning pause would use about 5 s
}

}  // namespace
}  // namespace wheelbase
