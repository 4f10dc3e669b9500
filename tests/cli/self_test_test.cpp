#include "cli/self_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "host/build_identity.h"

namespace wheelbase {
namespace {

constexpr LocalDateTime RunAt{2026, 12, 24, 9, 5, 7, 60};
// What a platform says the build is.
constexpr BuildIdentity Build{"a test system", "a test compiler 1.0"};

SelfTest finished(SelfTest test) {
  while (!test.finished()) test.advance(SelfTest::Slice);
  return test;
}

// A line end closes a line rather than starting another: "a\n\nb\n" gives "a", "" and "b", with no
// empty line after the last.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The line that starts with `start`, or nothing.
std::string lineStarting(const std::string& text, std::string_view start) {
  for (const std::string& line : linesOf(text)) {
    if (line.starts_with(start)) return line;
  }
  return "";
}

// A record goes into a validation file as it is: plain printable text within 80 columns,
// no blank at the end of a line, ended by a line end.
void expectPlainText(const std::string& record) {
  // The record must hold something before back() may be called on it. The assertion leaves this
  // function only; the calling test goes on.
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back(), '\n');
  for (const std::string& line : linesOf(record)) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 80u);
    if (!line.empty()) {
      EXPECT_NE(line.back(), ' ');
    }
    // Tabs and bytes above 0x7E fail here whether char is signed or not: a signed one is negative
    // and so below the blank, an unsigned one is above '~'.
    for (const char c : line) EXPECT_TRUE(c >= ' ' && c <= '~');
  }
}

TEST(SelfTest, TheProgramPassesAndTheRecordSaysWhatWasCheckedWhereAndWhen) {
  const SelfTest test = finished(SelfTest());
  EXPECT_TRUE(test.passed());
  EXPECT_EQ(test.status(), SelfTest::Status::Passed);
  EXPECT_DOUBLE_EQ(test.progress(), 1.0);
  const std::string record = test.record(RunAt, Build);
  expectPlainText(record);
  EXPECT_TRUE(record.starts_with("wheelbase-speed " + std::string(BuildIdentity::Version)));
  EXPECT_EQ(lineStarting(record, "Built for:"), "Built for:    a test system, a test compiler 1.0");
  EXPECT_EQ(lineStarting(record, "Run:"),
            "Run:          2026-12-24 09:05:07 local time (UTC+01:00)");
  EXPECT_NE(record.find("86,780,151 values"), std::string::npos) << record;
  EXPECT_EQ(lineStarting(record, "Fingerprint:"), "Fingerprint:  expected c58a99e0ec609806");
  EXPECT_EQ(lineStarting(record, "              computed"),
            "              computed c58a99e0ec609806  passed");
  for (const WorkedExample& example : WorkedExample::Table) {
    const std::string row = lineStarting(record, "  " + std::string(example.entry) + " ");
    EXPECT_TRUE(row.ends_with("passed")) << example.entry << ": " << row;
  }
  EXPECT_EQ(lineStarting(record, "  5.86 "),
            "  5.86        2      22.1          22.1499996185302734375    passed");
  EXPECT_EQ(lineStarting(record, "  0.01 "),
            "  0.01        below  out of range                            passed");
  EXPECT_EQ(lineStarting(record, "  1E39 "),
            "  1E39               too large                               passed");
  EXPECT_TRUE(record.ends_with("\nResult:       PASSED\n")) << record;
}

// The time zone's offset either side of UTC, in hours and minutes.
TEST(SelfTest, TheRecordGivesTheTimeZoneOfTheRun) {
  const SelfTest test = finished(SelfTest([](float) { return SpeedSweep::Point{}; }));
  const struct {
    int offset;
    const char* shown;
  } zones[] = {
      {0, "(UTC+00:00)"}, {-330, "(UTC-05:30)"}, {345, "(UTC+05:45)"}, {-600, "(UTC-10:00)"}};
  for (const auto& zone : zones) {
    LocalDateTime at = RunAt;
    at.utcOffsetMinutes = zone.offset;
    EXPECT_TRUE(lineStarting(test.record(at, Build), "Run:").ends_with(zone.shown)) << zone.shown;
  }
}

// The check can fail: a computation that differs from the program's in the speed of one
// reduction out of 86,780,151 fails the whole self-test.
TEST(SelfTest, AComputationThatDiffersInASingleValueFails) {
  const SelfTest test = finished(SelfTest([](float w) {
    SpeedSweep::Point point = SpeedSweep::model(w);
    if (w == 7.3f) point.speed = std::nextafter(point.speed, 100.0f);
    return point;
  }));
  EXPECT_FALSE(test.passed());
  EXPECT_EQ(test.status(), SelfTest::Status::Failed);
  const std::string record = test.record(RunAt, Build);
  expectPlainText(record);
  EXPECT_EQ(lineStarting(record, "Fingerprint:"), "Fingerprint:  expected c58a99e0ec609806");
  const std::string computed = lineStarting(record, "              computed");
  EXPECT_TRUE(computed.ends_with("  FAILED")) << computed;
  EXPECT_EQ(computed.find("c58a99e0ec609806"), std::string::npos) << computed;
  EXPECT_TRUE(record.ends_with("\nResult:       FAILED\n")) << record;
}

// An entry read or computed wrongly fails, and its row says what was expected.
TEST(SelfTest, AWorkedExampleComputedWronglyFailsAndItsExpectedResultIsShown) {
  const SelfTest test = finished(SelfTest(SpeedSweep::model, [](std::string_view line) {
    LineEstimate estimate = LineEstimate::of(line);
    // one step above what the steps give: what shows the decimal result, 33.05, as 33.1
    if (line == "10.22") estimate.speed = std::nextafter(estimate.speed, 100.0f);
    return estimate;
  }));
  EXPECT_FALSE(test.passed());
  const std::string record = test.record(RunAt, Build);
  expectPlainText(record);
  const std::vector<std::string> lines = linesOf(record);
  std::size_t row = 0;
  while (row < lines.size() && !lines[row].starts_with("  10.22 ")) ++row;
  ASSERT_LT(row + 1, lines.size()) << record;
  EXPECT_EQ(lines[row], "  10.22       2      33.1          33.0500030517578125       FAILED");
  EXPECT_EQ(lines[row + 1], "  expected    2      33.0          33.049999237060546875");
  EXPECT_EQ(lineStarting(record, "              computed"),
            "              computed c58a99e0ec609806  passed");
  EXPECT_TRUE(record.ends_with("\nResult:       FAILED\n"));
}

TEST(SelfTest, AnUnfinishedSweepHasNotPassed) {
  SelfTest test;
  // One slice covers less than a twentieth of the sweep. No difference has been found by then, yet
  // passed() must stay false until the end is reached.
  test.advance(SelfTest::Slice);
  EXPECT_FALSE(test.finished());
  EXPECT_FALSE(test.passed());
  EXPECT_GT(test.progress(), 0.0);
  EXPECT_LT(test.progress(), 0.05);
}

}  // namespace
}  // namespace wheelbase
