#include "estimate/decimal_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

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
    EXPECT_EQ(DecimalText::shortestByPrintf(value), DecimalText::shortestByToChars(value)) << value;
    EXPECT_EQ(DecimalText::exactByPrintf(value), DecimalText::exactByToChars(value)) << value;
    const long double wide = value;
    EXPECT_EQ(DecimalText::shortestByPrintf(wide), DecimalText::shortestByToChars(wide)) << value;
  }
  // Every 99,991st single-precision value from the smallest to the largest finite one.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 99'991) {
    const float value = std::bit_cast<float>(bits);
    ASSERT_EQ(DecimalText::shortestByPrintf(value), DecimalText::shortestByToChars(value)) << bits;
    ASSERT_EQ(DecimalText::exactByPrintf(value), DecimalText::exactByToChars(value)) << bits;
  }
  // Numbers as the reader gives them: typed decimals and their extremes in long double.
  for (const long double value :
       {5.1L, 0.01L, 1e39L, 1e-40L, 123456789012345678901234567890.0L,
        std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min(),
        std::numeric_limits<long double>::infinity(), -7.25L}) {
    EXPECT_EQ(DecimalText::shortestByPrintf(value), DecimalText::shortestByToChars(value)) << value;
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

}  // namespace
}  // namespace wheelbase
