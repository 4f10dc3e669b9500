#pragma once

#include <string>

#include "estimate/software_extended.h"

namespace wheelbase {

// DecimalText of the program's own extended type, worked in exact decimal arithmetic
// (ExactDecimal): the same text as the C++ library gives for the long double of the same
// value, the shortest that reads back as it and the exact expansion.
class SoftwareDecimalText {
 public:
  static std::string shortest(const SoftwareExtended& value);
  static std::string exact(const SoftwareExtended& value);
};

}  // namespace wheelbase
