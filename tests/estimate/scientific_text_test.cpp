#include "estimate/scientific_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "estimate/printf_decimal_text.h"
#if WBS_HAVE_FLOAT_TO_CHARS
#include "estimate/to_chars_decimal_text.h"
#endif

namespace wheelbase {
namespace {

TEST(ScientificText, TheCLibrarysDigitsAreTheCppLibrarysForEveryKindOfFloat) {
#if WBS_HAVE_FLOAT_TO_CHARS
  // Every 4999th single-precision value from the smallest to the largest finite one, and the
  // values whose digits the picture's rounding turns on.
  int compared = 0;
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 4999) {
    const double value = std::bit_cast<float>(bits);
    ASSERT_EQ(PrintfDecimalText::scientific(value, 15), ToCharsDecimalText::scientific(value, 15))
        << bits;
    ++compared;
  }
  for (const double value : {0.01, 20.25, 20.35, 0.05, 99.95, 1e38, 3.4028234663852886e38}) {
    EXPECT_EQ(PrintfDecimalText::scientific(value, 15), ToCharsDecimalText::scientific(value, 15));
  }
  EXPECT_GT(compared, 400'000);
#else
  GTEST_SKIP() << "this C++ library writes no floating point with std::to_chars";
#endif
  EXPECT_EQ(ScientificText::of(1.5, 15), "1.500000000000000e+00");
}

}  // namespace
}  // namespace wheelbase
