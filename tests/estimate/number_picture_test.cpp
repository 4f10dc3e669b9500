#include "estimate/number_picture.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

struct PictureCase {
  double value;  // exactly representable in single precision
  const char* text;
};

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

}  // namespace
}  // namespace wheelbase
