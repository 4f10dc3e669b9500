#include "estimate/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "estimate/printf_decimal_text.h"
#if WBS_HAVE_FLOAT_TO_CHARS
#include "estimate/to_chars_decimal_text.h"
#endif

namespace wheelbase {
namespace {

// The values whose text takes each turn: whole numbers written fixed with zeros, fractions
// with leading zeros, the switch to scientific, the extremes, and what is not a number.
constexpr float Floats[] = {0.01f, 5.1f,   13.0f,   0.1f,    1e-5f,  1e-4f,  123456789.0f,
                            1e16f, 1e17f,  FLT_MAX, FLT_MIN, 1e-45f, -2.5f,  0.0f,
                            -0.0f, 100.0f, 1e10f,   3e38f,   0.001f, 1.5e-7f};

TEST(DecimalText, TheCLibrarysTextIsTheCppLibrarysForEveryKindOfFloat) {
#if WBS_HAVE_FLOAT_TO_CHARS
  for (const float value : Floats) {
    EXPECT_EQ(PrintfDecimalText::shortest(value), ToCharsDecimalText::shortest(value)) << value;
    EXPECT_EQ(PrintfDecimalText::exact(value), ToCharsDecimalText::exact(value)) << value;
    const long double wide = value;
    EXPECT_EQ(PrintfDecimalText::shortest(wide), ToCharsDecimalText::shortest(wide)) << value;
  }
  // Every 99,991st single-precision value from the smallest to the largest finite one.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 99'991) {
    const float value = std::bit_cast<float>(bits);
    ASSERT_EQ(PrintfDecimalText::shortest(value), ToCharsDecimalText::shortest(value)) << bits;
    ASSERT_EQ(PrintfDecimalText::exact(value), ToCharsDecimalText::exact(value)) << bits;
  }
  // Numbers as the reader gives them: typed decimals and their extremes in long double.
  for (const long double value :
       {5.1L, 0.01L, 1e39L, 1e-40L, 123456789012345678901234567890.0L,
        std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min(),
        std::numeric_limits<long double>::infinity(), -7.25L}) {
    EXPECT_EQ(PrintfDecimalText::shortest(value), ToCharsDecimalText::shortest(value)) << value;
    EXPECT_EQ(PrintfDecimalText::exact(value), ToCharsDecimalText::exact(value)) << value;
  }
  // Extended values as the formulas leave them, before the store: all 64 bits of significand.
  for (long double value = 13; value < 40; value = value * 1.0371L + 0.013L) {
    ASSERT_EQ(PrintfDecimalText::exact(value), ToCharsDecimalText::exact(value)) << value;
  }
#else
  GTEST_SKIP() << "this C++ library writes no floating point with std::to_chars";
#endif
}

TEST(DecimalText, WritesTheShortestAndTheExactText) {
  EXPECT_EQ(DecimalText::shortest(0.01f), "0.01");
  EXPECT_EQ(DecimalText::shortest(1e-40f), "1e-40");
  EXPECT_EQ(DecimalText::shortest(123456789.0f), "123456792");
  EXPECT_EQ(DecimalText::shortest(5.1L), "5.1");
  EXPECT_EQ(DecimalText::exact(0.01f), "0.00999999977648258209228515625");
  EXPECT_EQ(DecimalText::exact(13.0f), "13");
}

// Every finite long double ends in decimal: its places reach the significand's last bit, a
// whole number keeps its zeros, and a float widened gives the float's own expansion.
TEST(DecimalText, WritesALongDoubleInFull) {
  EXPECT_EQ(DecimalText::exact(2.5L * 5.860000133514404296875L + 7.5L),
            "22.1500003337860107421875");
  EXPECT_EQ(DecimalText::exact(100.0L), "100");
  EXPECT_EQ(DecimalText::exact(-0.0L), "-0");
  EXPECT_EQ(DecimalText::exact(-7.25L), "-7.25");
  const long double third = 1.0L / 3;
  const std::string digits = DecimalText::exact(third);
  EXPECT_EQ(digits.size(), std::size_t{2} + std::numeric_limits<long double>::digits + 1);
  EXPECT_EQ(digits.back(), '5');  // 2^-n ends in 5, so nothing was cut
  for (const float value : Floats) {
    EXPECT_EQ(DecimalText::exact(static_cast<long double>(value)), DecimalText::exact(value))
        << value;
  }
  const std::string smallest = DecimalText::exact(std::numeric_limits<long double>::denorm_min());
  EXPECT_EQ(smallest.back(), '5');
  EXPECT_EQ(smallest.substr(0, 3), "0.0");
  EXPECT_EQ(DecimalText::exact(std::numeric_limits<long double>::max()).find('.'),
            std::string::npos);
}

}  // namespace
}  // namespace wheelbase
