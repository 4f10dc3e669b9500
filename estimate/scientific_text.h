#pragma once

#include <string>

namespace wheelbase {

// A number in scientific notation with `precision` digits after the point, correctly rounded
// ("1.500000000000000e+00"). Two ways of writing it that give the same text: the C++
// library's, where it has one for floating point, and the C library's; the build takes the
// first it has.
class ScientificText {
 public:
  static std::string of(double value, int precision);
  static std::string byPrintf(double value, int precision);
#if WBS_HAVE_FLOAT_TO_CHARS
  static std::string byToChars(double value, int precision);
#endif
};

}  // namespace wheelbase
