/*
 * Checks the estimator from three sides: a table of worked entries with exact speeds and shown
 * texts, the single-precision neighbours of the range boundaries, and loops over a great many
 * values. selectCase chooses a formula from W, and evaluate is then called with that case and the
 * same W. The table tests also pass the speed through NumberPicture::format to check its
 * one-decimal text. The loops compare against formulas written out here in double precision, or
 * check the order and limits of the speeds.
 */
#include "estimate/speed_estimator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

// Bits name a boundary's neighbour exactly, where a decimal literal may round onto the boundary
// itself: 4.9999999f is already 5, so the table expects Case2 for it.
float fromBits(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}

struct WorkedValue {
  const char* name;
  float w;
  FormulaCase formulaCase;
  // Held as a double so that the long literal is kept exactly; widening the float result to double
  // loses nothing, so the two can be compared for equality.
  double speed;  // the exact single-precision result
  // Null marks a W outside the range; the speed of such a row is a filler 0 that is not compared.
  const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkedValue. The hexadecimal form tells apart neighbouring floats that print alike in decimal.
void PrintTo(const WorkedValue& v, std::ostream* out) {
  *out << "W = " << std::hexfloat << v.w << std::defaultfloat << " (" << v.w << ") shows "
       << (v.shown != nullptr ? v.shown : "nothing: out of range");
}

class WorkedValues : public ::testing::TestWithParam<WorkedValue> {};

TEST_P(WorkedValues, GiveTheCaseTheExactSpeedAndTheShownText) {
  const WorkedValue& v = GetParam();
  const FormulaCase formulaCase = SpeedEstimator::selectCase(v.w);
  // A wrong case ends the test here, since the speed of another formula would say nothing more.
  ASSERT_EQ(formulaCase, v.formulaCase);
  if (v.shown == nullptr) return;
  const float speed = SpeedEstimator::evaluate(formulaCase, v.w);
  EXPECT_EQ(static_cast<double>(speed), v.speed);
  // The text is rounded to one decimal with a half going up: 20.25 shows "20.3", while 22.14999962
  // stays below the half and shows "22.1".
  EXPECT_EQ(NumberPicture::format(speed), v.shown);
}

// Each W is the entry rounded to single precision, as the entry stores it.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedValues,
    ::testing::Values(
        WorkedValue{"e0_01", 0.01f, FormulaCase::BelowRange, 0, nullptr},
        WorkedValue{"e0_011", 0.011f, FormulaCase::Case1, 13.00442409515380859375, "13.0"},
        WorkedValue{"e0_5", 0.5f, FormulaCase::Case1, 13.25, "13.3"},
        WorkedValue{"e1", 1.0f, FormulaCase::Case1, 13.6000003814697265625, "13.6"},
        WorkedValue{"e2_5", 2.5f, FormulaCase::Case1, 15.25, "15.3"},
        WorkedValue{"e4_9", 4.9f, FormulaCase::Case1, 19.76200103759765625, "19.8"},
        WorkedValue{"e4_99", 4.99f, FormulaCase::Case1, 19.9760189056396484375, "20.0"},
        WorkedValue{"e5", 5.0f, FormulaCase::Case2, 20, "20.0"},
        WorkedValue{"e5_1", 5.1f, FormulaCase::Case2, 20.25, "20.3"},
        WorkedValue{"e5_14", 5.14f, FormulaCase::Case2, 20.3500003814697265625, "20.4"},
        WorkedValue{"e5_86", 5.86f, FormulaCase::Case2, 22.1499996185302734375, "22.1"},
        WorkedValue{"e6", 6.0f, FormulaCase::Case2, 22.5, "22.5"},
        WorkedValue{"e6_1", 6.1f, FormulaCase::Case2, 22.75, "22.8"},
        WorkedValue{"e10_22", 10.22f, FormulaCase::Case2, 33.049999237060546875, "33.0"},
        WorkedValue{"e12_9", 12.9f, FormulaCase::Case2, 39.75, "39.8"},
        WorkedValue{"e12_99", 12.99f, FormulaCase::Case2, 39.97499847412109375, "40.0"},
        WorkedValue{"e13", 13.0f, FormulaCase::Case3, 39.9739990234375, "40.0"},
        WorkedValue{"e13_000001", 13.000001f, FormulaCase::AboveRange, 0, nullptr},
        WorkedValue{"e13_01", 13.01f, FormulaCase::AboveRange, 0, nullptr},
        WorkedValue{"e20", 20.0f, FormulaCase::AboveRange, 0, nullptr},
        WorkedValue{"e98", 98.0f, FormulaCase::AboveRange, 0, nullptr},
        WorkedValue{"e99", 99.0f, FormulaCase::AboveRange, 0, nullptr},
        WorkedValue{"zero", 0.0f, FormulaCase::BelowRange, 0, nullptr},
        WorkedValue{"negativeZero", -0.0f, FormulaCase::BelowRange, 0, nullptr},
        WorkedValue{"negative", -3.0f, FormulaCase::BelowRange, 0, nullptr},
        WorkedValue{"e4_9999999", 4.9999999f, FormulaCase::Case2, 20, "20.0"},
        WorkedValue{"e12_9999999", 12.9999999f, FormulaCase::Case3, 39.9739990234375, "40.0"},
        WorkedValue{"e13_0000004", 13.0000004f, FormulaCase::Case3, 39.9739990234375, "40.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// 5 is 0x40A00000 and 13 is 0x41500000, so one bit less or more gives the float next to each. The
// lower limit is exclusive and the upper one inclusive: the float nearest 0.01 is out of range and
// the next one up is in, while 13 is in and the next one up is out.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, WorkedValues,
    ::testing::Values(
        WorkedValue{"below0_01", fromBits(0x3C23D70A), FormulaCase::BelowRange, 0, nullptr},
        WorkedValue{"smallestInRange", fromBits(0x3C23D70B), FormulaCase::Case1,
                    13.00401973724365234375, "13.0"},
        WorkedValue{"justBelow5", fromBits(0x409FFFFF), FormulaCase::Case1, 19.9999980926513671875,
                    "20.0"},
        WorkedValue{"justBelow13", fromBits(0x414FFFFF), FormulaCase::Case2, 39.999996185302734375,
                    "40.0"},
        WorkedValue{"justAbove13", fromBits(0x41500001), FormulaCase::AboveRange, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedEstimator, TheBoundaryValuesAreTheOnesNamed) {
  EXPECT_EQ(static_cast<double>(fromBits(0x3C23D70B)), 0.010000000707805156707763671875);
  EXPECT_EQ(static_cast<double>(fromBits(0x409FFFFF)), 4.999999523162841796875);
  EXPECT_EQ(static_cast<double>(fromBits(0x414FFFFF)), 12.99999904632568359375);
  EXPECT_EQ(static_cast<double>(fromBits(0x41500001)), 13.00000095367431640625);
  // The float nearest 0.01 lies slightly below it, which is why the entry 0.01 counts as below the
  // range.
  EXPECT_EQ(0.01f, fromBits(0x3C23D70A));
}

// These two-decimal entries show the other neighbour when the steps are rounded to single
// precision: carrying them in at least double precision is what makes them right.
TEST(SpeedEstimator, EntriesThatNeedAtLeastDoublePrecision) {
  const struct {
    float w;
    const char* shown;
  } entries[] = {{5.14f, "20.4"},  {5.18f, "20.4"},  {5.82f, "22.1"},  {5.86f, "22.1"},
                 {6.14f, "22.9"},  {6.18f, "22.9"},  {9.86f, "32.1"},  {10.14f, "32.9"},
                 {10.22f, "33.0"}, {10.78f, "34.5"}, {10.86f, "34.6"}, {11.14f, "35.4"},
                 {11.22f, "35.5"}, {11.78f, "37.0"}, {11.86f, "37.1"}, {12.14f, "37.9"},
                 {12.22f, "38.0"}, {12.78f, "39.5"}};
  for (const auto& entry : entries) {
    // Case2 can be passed without selectCase because each entry lies between 5 and 13.
    const float speed = SpeedEstimator::evaluate(FormulaCase::Case2, entry.w);
    EXPECT_EQ(NumberPicture::format(speed), entry.shown) << entry.w;
    // What single-precision steps would have given, to show the entry is a real witness.
    const float singleSteps = entry.w * 2.5f + 7.5f;
    // For 5.14 the product is 12.84999967, which single precision rounds to 12.84999943. Adding
    // 7.5 then lands halfway between two floats and goes to 20.34999847, shown as "20.3" instead
    // of "20.4". The line needs a build that rounds after each step; a fused multiply-add would
    // round once and give the right text.
    EXPECT_NE(NumberPicture::format(singleSteps), entry.shown) << entry.w;
  }
}

TEST(SpeedEstimator, DoublePrecisionStepsGiveTheSameSpeedForEveryFourDecimalEntry) {
  for (int tenThousandths = 100; tenThousandths <= 130000; ++tenThousandths) {
    // Dividing in long double keeps the quotient close to the decimal entry before the one
    // rounding to float: 51400 becomes 5.14f.
    const float w = static_cast<float>(tenThousandths / 10000.0L);
    const FormulaCase formulaCase = SpeedEstimator::selectCase(w);
    // Only the first entry, 0.01, is skipped here. The last, 130000, is exactly 13 and so takes
    // Case3.
    if (formulaCase == FormulaCase::BelowRange) continue;
    const double d = w;
    double s = 0;
    if (formulaCase == FormulaCase::Case1) s = (d * 0.4 + 13) + (d * d) * 0.2;
    if (formulaCase == FormulaCase::Case2) s = d * 2.5 + 7.5;
    // Case3 serves W = 13 alone: 5183.333 - 9910.004 + 4766.645 gives 39.974. Large terms nearly
    // cancel, so the steps must keep more digits than the result shows.
    if (formulaCase == FormulaCase::Case3) s = (5183.333 - d * 762.308) + (d * d) * 28.205;
    // The speed is rounded to single precision once, after the last addition.
    ASSERT_EQ(SpeedEstimator::evaluate(formulaCase, w), static_cast<float>(s)) << tenThousandths;
  }
}

// Every single-precision value from the smallest in range up to 13: the right case for its
// range, a speed that never falls as W grows (but at 13 itself, where the model drops from
// 39.999996 to 39.974), and a speed from 13.004 to 40.
TEST(SpeedEstimator, SweepOfEverySingleValueInRange) {
  const std::uint32_t first = 0x3C23D70B;
  const std::uint32_t last = std::bit_cast<std::uint32_t>(13.0f);
  float previous = 0;
  std::uint64_t values = 0;
  // Positive floats sort in the same order as their bit patterns, so adding 1 to the bits visits
  // each value once, in rising order.
  for (std::uint32_t bits = first; bits <= last; ++bits) {
    const float w = fromBits(bits);
    const FormulaCase expected = w < 5.0f    ? FormulaCase::Case1
                                 : w < 13.0f ? FormulaCase::Case2
                                             : FormulaCase::Case3;
    const FormulaCase formulaCase = SpeedEstimator::selectCase(w);
    // The plain comparisons reach GoogleTest only on a failure, which matters over some 87 million
    // values.
    if (formulaCase != expected) FAIL() << "case of " << w;
    const float speed = SpeedEstimator::evaluate(formulaCase, w);
    if (speed < 13.004f || speed > 40.0f) FAIL() << "speed " << speed << " for " << w;
    if (bits != last && speed < previous) FAIL() << "speed falls at " << w;
    previous = speed;
    ++values;
  }
  // Shows that the loop ran to its end and skipped nothing: 86,780,150 values.
  EXPECT_EQ(values, last - first + 1);
  // After the loop this holds the speed of 13, the last value visited.
  EXPECT_EQ(previous, 39.9739990234375f);
  // Pins the other side of the drop that the loop exempts: the float just below 13 still gives
  // 39.999996.
  EXPECT_EQ(SpeedEstimator::evaluate(FormulaCase::Case2, fromBits(last - 1)),
            39.999996185302734375f);
}

}  // namespace
}  // namespace wheelbase
