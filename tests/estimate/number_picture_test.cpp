/*
 * Pins the text NumberPicture::format gives a float: four characters with one decimal, halves
 * rounded away from zero, or a percent sign and the unrounded number when the rounded text is
 * wider. Two tables hold hand-picked values. A sweep then finds the floats on both sides of each
 * half tenth from 0.05 to 99.85 and compares their pictures with text printed from the tenth
 * already chosen. The overflow edges, 99.95 and -9.95, are checked last.
 */
#include "estimate/number_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace wheelbase {
namespace {

struct PictureCase {
  double value;  // exactly representable in single precision
  const char* text;
};

// The stored float decides, not the decimal it came from: 22.15 is stored slightly low and gives
// 22.1, while 20.35 is stored slightly high and gives 20.4.
TEST(NumberPicture, SpeedsOfTheModel) {
  const PictureCase cases[] = {{13.00401973724365234375, "13.0"},
                               {13.25, "13.3"},
                               {15.25, "15.3"},
                               {16, "16.0"},
                               {20.25, "20.3"},
                               {20.3500003814697265625, "20.4"},
                               {22.1499996185302734375, "22.1"},
                               {22.5, "22.5"},
                               {22.75, "22.8"},
                               {33.049999237060546875, "33.0"},
                               {39.75, "39.8"},
                               {39.9739990234375, "40.0"},
                               {39.999996185302734375, "40.0"}};
  for (const PictureCase& c : cases) {
    ASSERT_EQ(static_cast<double>(static_cast<float>(c.value)), c.value);
    EXPECT_EQ(NumberPicture::format(static_cast<float>(c.value)), c.text) << c.value;
  }
}

// Width is judged after rounding: 99.96 would become 100.0 and -9.96 would become -10.0, five
// characters each, so both take the percent form. That form shows the float widened to double,
// hence -9.960000038146973.
TEST(NumberPicture, ValuesTheModelDoesNotProduce) {
  const PictureCase cases[] = {{9.96000003814697265625, "10.0"},
                               {5, " 5.0"},
                               {0.5, " 0.5"},
                               {-5, "-5.0"},
                               {-0.5, "-0.5"},
                               {99.94000244140625, "99.9"},
                               {99.95999908447265625, "%99.95999908447266 "},
                               {100, "%100 "},
                               {-15, "%-15 "},
                               {0, " 0.0"},
                               {0.04, " 0.0"},
                               {0.05, " 0.1"},
                               {-9.5, "-9.5"},
                               {-9.96, "%-9.960000038146973 "},
                               {1234.5, "%1234.5 "}};
  for (const PictureCase& c : cases) {
    EXPECT_EQ(NumberPicture::format(static_cast<float>(c.value)), c.text) << c.value;
  }
}

// The single values on either side of each half tenth n + 0.05, decided exactly (twenty
// times a single value is exact in a double): the one below rounds to n, the one at or above
// it to n + 0.1, as the hundredths digit of its exact decimal says.
struct HalfTenth {
  float below;
  float atOrAbove;
};

HalfTenth aroundHalfTenth(unsigned tenths) {
  const double twice = 2.0 * tenths + 1;  // the half tenth is twice / 20
  const auto under = [twice](float value) { return 20.0 * value < twice; };
  // For tenths = 221, twice is 443 and the half tenth is 22.15. The cast may land on either side
  // of it, so the first loop climbs until the value is not below, and the second steps back while
  // the next float down also qualifies.
  auto value = static_cast<float>(twice / 20);
  while (under(value)) value = std::nextafter(value, 1000.0f);
  while (!under(std::nextafter(value, 0.0f))) value = std::nextafter(value, 0.0f);
  return {std::nextafter(value, 0.0f), value};
}

std::string fieldOf(double tenthsValue) {
  char text[16];
  std::snprintf(text, sizeof text, "%4.1f", tenthsValue);
  return text;
}

TEST(NumberPicture, EveryHalfTenthRoundsUpAndTheValueBelowItDown) {
  for (unsigned tenths = 0; tenths < 999; ++tenths) {
    const HalfTenth half = aroundHalfTenth(tenths);
    const double down = tenths / 10.0;
    const double up = (tenths + 1) / 10.0;
    EXPECT_EQ(NumberPicture::format(half.below), fieldOf(down)) << half.below;
    EXPECT_EQ(NumberPicture::format(half.atOrAbove), fieldOf(up)) << half.atOrAbove;
    // With a minus sign 98 is the last that fits: -9.85 gives -9.9. At 0, -down is negative zero,
    // printed as -0.0, so the picture must keep the sign of a value that rounds to zero.
    if (tenths < 99) {
      EXPECT_EQ(NumberPicture::format(-half.below), fieldOf(-down)) << -half.below;
      EXPECT_EQ(NumberPicture::format(-half.atOrAbove), fieldOf(-up)) << -half.atOrAbove;
    }
  }
  // Past the last half that fits, the number no longer does.
  const HalfTenth last = aroundHalfTenth(999);
  EXPECT_EQ(NumberPicture::format(last.below), "99.9");
  EXPECT_EQ(NumberPicture::format(last.atOrAbove).front(), '%');
  const HalfTenth lastNegative = aroundHalfTenth(99);
  EXPECT_EQ(NumberPicture::format(-lastNegative.below), "-9.9");
  EXPECT_EQ(NumberPicture::format(-lastNegative.atOrAbove).front(), '%');
}

}  // namespace
}  // namespace wheelbase
