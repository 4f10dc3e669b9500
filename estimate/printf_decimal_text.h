#pragma once

#include <string>

namespace wheelbase {

// DecimalText and ScientificText as the C library writes them: printf's digits, the shortest found
// by reading them back with strtof and strtold. For a C++ library that writes no floating point
// with std::to_chars (Debian's emscripten's); it gives the same text as ToCharsDecimalText.
class PrintfDecimalText {
 public:
  static std::string shortest(float value);
  static std::string shortest(long double value);
  static std::string exact(float value);
  static std::string exact(long double value);
  // In scientific notation with `precision` digits after the point, correctly rounded.
  static std::string scientific(double value, int precision);
};

}  // namespace wheelbase
