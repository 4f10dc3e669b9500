#pragma once

#include <string>

namespace wheelbase {

// DecimalText and ScientificText as the C++ library writes them with std::to_chars, where it writes
// floating point.
class ToCharsDecimalText {
 public:
  static std::string shortest(float value);
  static std::string shortest(long double value);
  static std::string exact(float value);
  static std::string exact(long double value);
  // In scientific notation with `precision` digits after the point, correctly rounded.
  static std::string scientific(double value, int precision);
};

}  // namespace wheelbase
