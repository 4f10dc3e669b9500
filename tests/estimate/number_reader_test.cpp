/*
 * Follows a typed line to a stored single: readTypedNumber takes the leading number off the line
 * as sign, digits and power of ten, value() works that out in extended precision, and storeSingle
 * rounds it to a float or gives nothing on overflow. Results pass through asLongDouble, so the
 * tables can state long double literals. Later tests hold where reading stops, what is kept of the
 * typed digits, and why a typed number was dropped.
 */
#include "estimate/number_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/case_label.h"
#include "tests/support/extended_value.h"

namespace wheelbase {
namespace {

// The value of the number read, as the entry takes it.
long double readNumber(std::string_view line, std::size_t& position) {
  return testing::asLongDouble(readTypedNumber(line, position).value());
}

// Starts at the front of the text and drops the end position; a test that needs to know where
// reading stopped calls readNumber itself.
long double numberFrom(std::string_view typed) {
  std::size_t position = 0;
  return readNumber(typed, position);
}

// The rows write 5.1L, not 5.1: where long double is wider than double, the plain literal would
// already be rounded to double and the exact comparison would fail.
struct NumberCase {
  std::string typed;
  long double value;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase. The cast to double affects the message alone.
void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << testing::quoted(c.typed) << " reads " << static_cast<double>(c.value);
}

std::string NumberName(const ::testing::TestParamInfo<NumberCase>& info) {
  return testing::labelFor(info.param.typed);
}

class NumberReadingTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReadingTest, YieldsTheLeadingNumber) {
  EXPECT_EQ(numberFrom(GetParam().typed), GetParam().value) << '"' << GetParam().typed << '"';
}

// Zeros count towards the limit of 18 digits: 5 with 17 decimal zeros reads 5, one zero more reads
// 0. The power is judged after the decimals are taken off, so 0.1E-306 is 1 x 10^-307 and reads 0.
// An exponent letter without digits drops the whole number. The rows with a NUL pass a length,
// since a C string would end there, and split the literal, since \05 would be one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Decimal, NumberReadingTest,
    ::testing::Values(NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"-", 0},
                      NumberCase{".", 0}, NumberCase{"- 5", 0}, NumberCase{"E5", 0},
                      NumberCase{"5E", 0}, NumberCase{"5E+", 0}, NumberCase{"12abc", 12},
                      NumberCase{" 12 ", 12}, NumberCase{"1 2", 1}, NumberCase{"1,5", 1},
                      NumberCase{"1,500", 1}, NumberCase{"1.2.3", 1.2L}, NumberCase{"+7", 7},
                      NumberCase{"-7", -7}, NumberCase{".5", 0.5L}, NumberCase{"5.", 5},
                      NumberCase{"9.9E1", 99}, NumberCase{"990d-1", 99}, NumberCase{"1e2", 100},
                      NumberCase{"5.1", 5.1L}, NumberCase{"0.01", 0.01L},
                      NumberCase{"123456789012345678", 123456789012345678.0L},
                      NumberCase{"1234567890123456789", 0}, NumberCase{"0000000000000000005", 0},
                      NumberCase{"5.000000000000000000", 0}, NumberCase{"5.00000000000000000", 5},
                      NumberCase{"1E307", 0}, NumberCase{"0.1E-306", 0}, NumberCase{"1E-307", 0},
                      NumberCase{"1E3", 1000}, NumberCase{"1E0000000000000000000000002", 100},
                      NumberCase{"\t\n12", 12}, NumberCase{"\n12", 12},
                      NumberCase{std::string("\0"
                                             "5",
                                             2),
                                 0},
                      NumberCase{std::string("5\0"
                                             "3",
                                             3),
                                 5}),
    NumberName);

// Values are 16-bit two's complement: &H8000 is 32768 - 65536 = -32768, and &H10000 needs a 17th
// bit and reads 0. A bare & means octal: &143 is 64 + 32 + 3 = 99. A digit outside the base ends
// the number, so &B102 is binary 10, which is 2.
INSTANTIATE_TEST_SUITE_P(Radix, NumberReadingTest,
                         ::testing::Values(NumberCase{"&H63", 99}, NumberCase{"&h63", 99},
                                           NumberCase{"&143", 99}, NumberCase{"&O143", 99},
                                           NumberCase{"&q143", 99}, NumberCase{"&B1100011", 99},
                                           NumberCase{"&HFFFF", -1}, NumberCase{"&H8000", -32768},
                                           NumberCase{"&H7FFF", 32767}, NumberCase{"&H10000", 0},
                                           NumberCase{"&H", 0}, NumberCase{"&8", 0},
                                           NumberCase{"&", 0}, NumberCase{"&17", 15},
                                           NumberCase{"&hff.5", 255}, NumberCase{"&B102", 2}),
                         NumberName);

TEST(NumberReading, CarriesASingleRoundingWithA64BitSignificand) {
  // 5.1 is 51 / 10 rounded once; a second rounding through double would give another value.
  EXPECT_EQ(numberFrom("5.1"), 51.0L / 10.0L);
  EXPECT_EQ(numberFrom("0.011"), 11.0L / 1000.0L);
  // 5^20 needs 47 bits, so 1e20 fits a 64-bit significand exactly, as the 18 digits do, and the
  // division is the one rounding.
  EXPECT_EQ(numberFrom("123456789012345678E-20"), 123456789012345678.0L / 1e20L);
}

TEST(NumberReading, TheEffectiveExponentMayReachPlusOrMinus306) {
  const struct {
    const char* typed;
    long double value;
  } cases[] = {{"1E306", 1e306L}, {"10E306", 1e307L}, {"1E-306", 1e-306L},
               {"1E38", 1e38L},   {"1E39", 1e39L},    {"-4E38", -4e38L}};
  for (const auto& c : cases) {
    // Compared as a ratio, since one fixed difference could not suit values from 10^-306 to
    // 10^307.
    EXPECT_NEAR(static_cast<double>(numberFrom(c.typed) / c.value), 1.0, 1e-15) << c.typed;
  }
}

TEST(NumberReading, StopsAtTheEndOfTheNumberAndLooksNoFurther) {
  const struct {
    std::string_view line;
    long double value;
    std::size_t end;
  } cases[] = {{"12 , 7x", 12, 2}, {"  5.1abc", 5.1L, 5}, {"1,500", 1, 1}, {"x", 0, 0}};
  for (const auto& c : cases) {
    std::size_t position = 0;
    EXPECT_EQ(readNumber(c.line, position), c.value) << c.line;
    EXPECT_EQ(position, c.end) << c.line;
  }
}

// The number as typed, which the value is worked out from and which a hand check starts
// from: the digits and their power of ten, and nothing where the reader reads 0.
TEST(NumberReading, KeepsTheDigitsAsTypedAndTheirPowerOfTen) {
  const struct {
    std::string_view line;
    // The power is the typed exponent less the decimals: 1.5d3 is 15 with 3 - 1 = 2. A negative
    // radix value is kept as sign and magnitude, &H8000 as 32768.
    TypedNumber typed;
  } cases[] = {
      {"5.86", {586, -2, false}},
      {"586E-2", {586, -2, false}},
      {" -0.0100", {100, -4, true}},
      {"1.5d3", {15, 2, false}},
      {"&HFFFF", {1, 0, true}},
      {"&H8000", {32768, 0, true}},
      {"&O17", {15, 0, false}},
      {"999999999999999999", {999'999'999'999'999'999, 0, false}},
      {"1234567890.12345678", {123'456'789'012'345'678, -8, false}},
      // typed, but read as 0, and why
      {"1234567890.123456789", {.dropped = TypedNumber::Dropped::TooManyDigits}},
      {"5E307", {.dropped = TypedNumber::Dropped::PowerOutOfRange}},
      {"5E", {.dropped = TypedNumber::Dropped::ExponentWithoutDigits}},
      {"&H10000", {.dropped = TypedNumber::Dropped::RadixBeyond16Bits}},
      {"-", {}},
      {"x", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::size_t position = 0;
    const TypedNumber typed = readTypedNumber(c.line, position);
    EXPECT_EQ(typed.negative, c.typed.negative);
    EXPECT_EQ(typed.digits, c.typed.digits);
    EXPECT_EQ(typed.exponent, c.typed.exponent);
    EXPECT_EQ(typed.dropped, c.typed.dropped);
    // The first read moved the position past the number, so the second must start again from the
    // front.
    position = 0;
    EXPECT_EQ(testing::asLongDouble(typed.value()), readNumber(c.line, position));
  }
}

TEST(StoreSingle, RoundsToNearestAndGivesNothingOnOverflow) {
  const struct {
    long double value;
    bool overflows;
  } cases[] = {{1e38L, false}, {3e38L, false}, {-3e38L, false}, {1e39L, true}, {-1e39L, true},
               {-4e38L, true}, {1e306L, true}, {1e-40L, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    const std::optional<float> stored = storeSingle(testing::asExtended(c.value));
    if (c.overflows) {
      EXPECT_FALSE(stored);
    } else {
      EXPECT_EQ(stored, static_cast<float>(c.value));
    }
  }
  // The largest single value and the magnitude just below the halfway point to the next power
  // of two store; the halfway point itself rounds to infinity.
  const long double largest = std::numeric_limits<float>::max();
  // The largest single is (2^24 - 1) x 2^104, so half its last place is 2^103. The sum is a tie
  // whose even neighbour, 2^128, is beyond what a single can hold.
  const long double halfway = largest + std::ldexp(1.0L, 103);
  using testing::asExtended;
  EXPECT_EQ(storeSingle(asExtended(largest)), std::numeric_limits<float>::max());
  EXPECT_EQ(storeSingle(asExtended(std::nextafter(halfway, 0.0L))),
            std::numeric_limits<float>::max());
  EXPECT_FALSE(storeSingle(asExtended(halfway)));
  EXPECT_EQ(storeSingle(asExtended(0.01L)), 0.0099999998f);
  // The single nearest to 0.01 lies below it, so a limit of 0.01 compared in double leaves the
  // stored entry out.
  EXPECT_LT(static_cast<double>(*storeSingle(asExtended(0.01L))), 0.01);
}

}  // namespace
}  // namespace wheelbase
