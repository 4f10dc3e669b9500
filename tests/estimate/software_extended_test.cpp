#include "estimate/software_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "estimate/decimal_text.h"
#include "estimate/float_bits.h"
#include "tests/support/extended_value.h"

namespace wheelbase {
namespace {

using testing::asLongDouble;
using testing::softwareOf;

// The x87 format is what the program's own type must round as: where the compiler's long
// double is that format, every result is compared with it bit for bit.
bool longDoubleIsX87() {
  return LDBL_MANT_DIG == 64;
}

enum class Operation { Sum, Difference, Product, Quotient };

long double native(Operation operation, long double a, long double b) {
  switch (operation) {
    case Operation::Sum:
      return a + b;
    case Operation::Difference:
      return a - b;
    case Operation::Product:
      return a * b;
    case Operation::Quotient:
      return a / b;
  }
  return 0;
}

SoftwareExtended software(Operation operation, long double a, long double b) {
  switch (operation) {
    case Operation::Sum:
      return softwareOf(a) + softwareOf(b);
    case Operation::Difference:
      return softwareOf(a) - softwareOf(b);
    case Operation::Product:
      return softwareOf(a) * softwareOf(b);
    case Operation::Quotient:
      return softwareOf(a) / softwareOf(b);
  }
  return {};
}

// The same value and sign, and the same single-precision value when stored.
void expectSame(long double expected, const SoftwareExtended& actual) {
  const long double got = asLongDouble(actual);
  EXPECT_EQ(got, expected) << std::hexfloat << got << " for " << expected;
  EXPECT_EQ(std::signbit(got), std::signbit(expected)) << std::hexfloat << expected;
  const float stored = static_cast<float>(expected);
  EXPECT_EQ(FloatBits::of(actual.toSingle()), FloatBits::of(stored)) << std::hexfloat << expected;
}

// The places where rounding is decided: a tie to even either way, a carry into the next
// power of two, a cancellation, a smaller number far below the larger's last place (more
// than one place, less than one, exactly half of one), signed zeros, and the model's own.
TEST(SoftwareExtended, RoundsEachOperationAsTheX87FormatDoes) {
  if (!longDoubleIsX87()) GTEST_SKIP() << "the compiler's long double is not the x87 format";
  const long double one = 1, ulp = std::ldexp(1.0L, -63);
  const struct {
    long double a, b;
  } pairs[] = {
      {one, ulp / 2},                           // a tie, to the even 1
      {one + ulp, ulp / 2},                     // a tie, up to the even
      {one, ulp / 2 + std::ldexp(1.0L, -120)},  // just above the tie
      {2 - ulp, ulp},                           // carries into 2
      {one, std::ldexp(1.0L, -200)},            // far below the last place
      {one, -std::ldexp(1.0L, -200)},           // far below, taken away
      {one, -ulp / 4},                          // below a power of two, whose place is half
      {one + ulp, -(one + ulp)},                // to +0
      {-0.0L, -0.0L},
      {-0.0L, 0.0L},
      {0.0L, -3.5L},
      {586, 100},
      {123456789012345678.0L, 1e20L},
      {12.99999905L, 762.308},
      {5183.333, 9909.999},
      {std::ldexp(1.0L, 64) - 1, 3},
      {-7, 0.4},
  };
  for (const auto& pair : pairs) {
    for (const Operation operation :
         {Operation::Sum, Operation::Difference, Operation::Product, Operation::Quotient}) {
      if (operation == Operation::Quotient && pair.b == 0) continue;
      SCOPED_TRACE(std::to_string(static_cast<int>(operation)) + " of " +
                   std::to_string(static_cast<double>(pair.a)) + " and " +
                   std::to_string(static_cast<double>(pair.b)));
      expectSame(native(operation, pair.a, pair.b), software(operation, pair.a, pair.b));
    }
  }
}

// Operands of every kind of significand (full, a few bits, a power of two and its
// neighbours) and of near and far exponents, one of them often nearly the other's negative.
TEST(SoftwareExtended, AgreesWithTheX87FormatOnAMillionOperations) {
  if (!longDoubleIsX87()) GTEST_SKIP() << "the compiler's long double is not the x87 format";
  std::mt19937_64 random(700897);
  const auto operand = [&random] {
    std::uint64_t significand = random() | std::uint64_t{1} << 63;
    switch (random() % 3) {
      case 0:
        significand &= ~((std::uint64_t{1} << (random() % 64)) - 1);
        break;
      case 1:
        significand = std::uint64_t{1} << 63 | (random() % 4);
        break;
      default:
        break;
    }
    const int exponent = random() % 3 == 0 ? static_cast<int>(random() % 8) - 4
                                           : static_cast<int>(random() % 300) - 150;
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return random() % 2 == 0 ? magnitude : -magnitude;
  };
  int mismatches = 0;
  for (int i = 0; i < 1'000'000 && mismatches < 10; ++i) {
    const long double a = operand();
    long double b = operand();
    if (i % 5 == 0) b = -a + std::ldexp(a, -static_cast<int>(random() % 70) - 1);
    const auto operation = static_cast<Operation>(i % 4);
    if (operation == Operation::Quotient && b == 0) continue;
    const long double expected = native(operation, a, b);
    const SoftwareExtended actual = software(operation, a, b);
    const float stored = static_cast<float>(expected);
    if (asLongDouble(actual) != expected ||
        FloatBits::of(actual.toSingle()) != FloatBits::of(stored)) {
      ++mismatches;
      ADD_FAILURE() << "operation " << i % 4 << std::hexfloat << " of " << a << " and " << b << ": "
                    << asLongDouble(actual) << ", the x87 gives " << expected;
    }
  }
}

// The store to single precision rounds once: ties to even, a subnormal result at its fixed
// last place, a carry into the smallest normal value, the largest value, and overflow.
TEST(SoftwareExtended, StoresToSinglePrecisionWithOneRounding) {
  const struct {
    std::uint64_t significand;
    int exponent;
    std::uint32_t bits;
  } cases[] = {
      {std::uint64_t{1} << 63, 0, 0x3F800000},                           // 1
      {std::uint64_t{1} << 63 | std::uint64_t{1} << 39, 0, 0x3F800000},  // a tie, to even
      {std::uint64_t{1} << 63 | std::uint64_t{3} << 39, 0, 0x3F800002},  // a tie, up to even
      {std::uint64_t{1} << 63 | 1, -150, 0x00000001},                    // above half of 2^-149
      {std::uint64_t{1} << 63, -150, 0x00000000},                        // half of it, to 0
      {std::uint64_t{1} << 63, -151, 0x00000000},
      {~std::uint64_t{0}, -127, 0x00800000},             // rounds up to the smallest normal value
      {std::uint64_t{0xFFFFFF} << 40, 127, 0x7F7FFFFF},  // the largest
      {std::uint64_t{0xFFFFFF} << 40 | std::uint64_t{1} << 39, 127, 0x7F800000},  // beyond
      {std::uint64_t{1} << 63, 128, 0x7F800000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SoftwareExtended::of(false, c.significand, c.exponent).singleBits(), c.bits)
        << std::hex << c.significand << " x 2^" << std::dec << c.exponent;
    EXPECT_EQ(SoftwareExtended::of(true, c.significand, c.exponent).singleBits(),
              c.bits | 0x80000000u);
  }
}

TEST(SoftwareExtended, TakesDoublesAndWholeNumbersExactly) {
  EXPECT_EQ(asLongDouble(SoftwareExtended(762.308)), static_cast<long double>(762.308));
  EXPECT_EQ(asLongDouble(SoftwareExtended(5e-324)), static_cast<long double>(5e-324));
  EXPECT_EQ(asLongDouble(SoftwareExtended(-0.0)), 0.0L);
  EXPECT_TRUE(std::signbit(asLongDouble(SoftwareExtended(-0.0))));
  EXPECT_EQ(SoftwareExtended(~std::uint64_t{0}).significand(), ~std::uint64_t{0});
  EXPECT_EQ(SoftwareExtended(std::uint64_t{586}).exponent(), 9);
}

// Written in decimal, the program's own type gives the text the x87 long double of the
// same value gives: the numbers read, at their extremes, and the model's speeds.
TEST(SoftwareExtended, IsWrittenInDecimalAsTheLongDoubleOfTheSameValue) {
  if (!longDoubleIsX87()) GTEST_SKIP() << "the compiler's long double is not the x87 format";
  std::vector<long double> values = {
      1,     0.01L, -7.25L,  0.1L,        13,   1e306L, 1e-306L, 123456789e300L, 1e18L,      1e19L,
      1e21L, 1e22L, 5e-324L, 40.0000016L, 0.5L, -0.0L,  0.0L,    1e-5L,          123456.75L, 99};
  std::mt19937_64 random(5183);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    const int exponent = static_cast<int>(random() % 160) - 80;
    values.push_back(std::ldexp(static_cast<long double>(significand), exponent - 63));
  }
  for (long double speed = 13; speed < 40; speed = speed * 1.0371L + 0.013L)
    values.push_back(speed);
  // Powers of two, whose place below is half as wide as the one above; and whole numbers
  // near 1.5e21, whose last place is 128, beside a round decimal that lies exactly halfway
  // to the next value: it reads back as the one of them with the even significand.
  for (int power = -300; power <= 300; power += 7) values.push_back(std::ldexp(1.0L, power));
  for (long double round = 1500000000000001e6L; round < 1500000000000040e6L; round += 2e6L) {
    values.push_back(round - 64);
    values.push_back(round + 64);
  }
  for (const long double value : values) {
    EXPECT_EQ(DecimalText::shortest(softwareOf(value)), DecimalText::shortest(value))
        << std::hexfloat << value;
    EXPECT_EQ(DecimalText::exact(softwareOf(value)), DecimalText::exact(value))
        << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace wheelbase
