#include "estimate/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace wheelbase {
namespace {

ExactDecimal d(std::string_view text) {
  return ExactDecimal::of(text);
}

TEST(ExactDecimal, HoldsTypedDigitsAndTheirPowerOfTenInOneForm) {
  const struct {
    bool negative;
    std::uint64_t digits;
    long exponent;
    std::string text;
  } cases[] = {
      {false, 586, -2, "5.86"},
      {false, 5860, -3, "5.86"},  // the zeros typed after the last digit do not count
      {false, 586, 2, "58600"},   // a positive exponent keeps the zeros it adds
      {false, 5, -3, "0.005"},
      {true, 25, -1, "-2.5"},
      {true, 0, 0, "0"},  // minus zero is zero
      {false, 0, -5, "0"},
      {false, 999'999'999'999'999'999, -18, "0.999999999999999999"},
      {false, 18'446'744'073'709'551'615u, -306,
       "0." + std::string(286, '0') + "18446744073709551615"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExactDecimal(c.negative, c.digits, c.exponent).text(), c.text);
  }
  EXPECT_EQ(d("762.308").text(), "762.308");
  EXPECT_EQ(d("-0.40").text(), "-0.4");
  EXPECT_EQ(d("13").text(), "13");
}

// The sums and products a formula takes, with signs, carries across the point, and results
// that cancel to zero or need no point.
TEST(ExactDecimal, WorksSumsDifferencesAndProductsExactly) {
  const struct {
    ExactDecimal result;
    std::string text;
  } cases[] = {
      {d("2.5") * d("5.86") + d("7.5"), "22.15"},
      {d("2.5") * d("10.22") + d("7.5"), "33.05"},
      {d("0.99") + d("0.01"), "1"},
      {d("9.99") + d("0.011"), "10.001"},
      {d("5183.333") - d("762.308") * d("13"), "-4726.671"},
      {d("5183.333") + d("-762.308") * d("13") + d("28.205") * d("13") * d("13"), "39.974"},
      {d("1") - d("1"), "0"},
      {d("0.1") - d("0.25"), "-0.15"},
      {d("-0.1") - d("-0.25"), "0.15"},
      {d("-1.5") * d("-2"), "3"},
      {d("-1.5") * d("2"), "-3"},
      {d("0") * d("-3"), "0"},
      {d("99999999") * d("99999999"), "9999999800000001"},
      {d("0.0100000001") * d("0.0100000001"), "0.00010000000200000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.text(), c.text);
}

TEST(ExactDecimal, OrdersBySignThenMagnitude) {
  EXPECT_LT(d("0"), d("0.01"));
  EXPECT_LT(d("0.0099999999"), d("0.01"));
  EXPECT_LT(d("-5"), d("-4.99"));
  EXPECT_LT(d("-0.01"), d("0"));
  EXPECT_LT(d("4.99999999"), d("5"));
  EXPECT_GT(d("13.0000001"), d("13"));
  EXPECT_GT(d("100"), d("99.999"));
  EXPECT_EQ(d("13.000"), d("13"));
  EXPECT_EQ(ExactDecimal(true, 0, 0), d("0"));
}

// A shown speed: one decimal, a half and more rounded away from zero, decided on every digit.
TEST(ExactDecimal, RoundsHalvesAwayFromZeroOnEveryDigit) {
  const struct {
    std::string value;
    int places;
    std::string shown;
  } cases[] = {
      {"22.15", 1, "22.2"},
      {"22.149999999999999999999", 1, "22.1"},
      {"22.1500000000000000000001", 1, "22.2"},
      {"39.974", 1, "40.0"},
      {"99.95", 1, "100.0"},
      {"20", 1, "20.0"},
      {"13.00402", 1, "13.0"},
      {"0.04", 1, "0.0"},
      {"0.05", 1, "0.1"},
      {"0.001", 1, "0.0"},  // fewer digits than the places dropped
      {"-2.25", 1, "-2.3"},
      {"-0.04", 1, "0.0"},
      {"2.5", 0, "3"},
      {"1.25", 3, "1.250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(d(c.value).text(c.places), c.shown);
  }
}

}  // namespace
}  // namespace wheelbase
