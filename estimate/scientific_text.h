#pragma once

#include <string>

namespace wheelbase {

// A number in scientific notation with `precision` digits after the point, correctly rounded
// ("1.500000000000000e+00"), as this build writes floating point (DecimalTextWriter).
class ScientificText {
 public:
  static std::string of(double value, int precision);
};

}  // namespace wheelbase
