#pragma once

#include <cfloat>
#include <string>

#include "estimate/software_extended.h"

namespace wheelbase {

// Numbers in decimal as std::to_chars writes them: the shortest text that reads back as the
// same value (fixed or scientific, whichever is shorter, fixed on a tie: 0.01, 1e-40,
// 123456790), and the exact expansion of a single-precision value. Every finite binary value
// has a finite decimal expansion, so the exact text always ends. Written as this build writes
// floating point (DecimalTextWriter); the program's own extended type by its own exact
// decimal arithmetic (SoftwareDecimalText), with the text of the long double of its value.
class DecimalText {
 public:
  static std::string shortest(float value);
  // Every decimal of the value, trailing zeros dropped (0.00999999977648258209228515625).
  static std::string exact(float value);
  static std::string shortest(const SoftwareExtended& value);
  static std::string exact(const SoftwareExtended& value);
#if LDBL_MANT_DIG >= 64
  // Only a long double that can hold the model's extended values: where it is narrower the
  // program's own type holds them, and its C library may not take a long double as this
  // build passes it (-mlong-double-64).
  static std::string shortest(long double value);
  static std::string exact(long double value);
#endif
};

}  // namespace wheelbase
