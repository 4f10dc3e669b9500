#pragma once

#include <cfloat>
#include <string>

#include "estimate/software_extended.h"

namespace wheelbase {

// Numbers in decimal as std::to_chars writes them: the shortest text that reads back as the
// same value (fixed or scientific, whichever is shorter, fixed on a tie: 0.01, 1e-40,
// 123456790), and the exact expansion of a single-precision value. Two ways that give the
// same text: the C++ library's, where it has one for floating point, and the C library's
// (printf, and reading back with strtof/strtold); the build takes the first it has. The
// program's own extended type is written by its own exact decimal arithmetic, with the same
// text as the long double of the same value. Every finite binary value has a finite decimal
// expansion, so the exact text always ends.
class DecimalText {
 public:
  static std::string shortest(float value);
  // Every decimal of the value, trailing zeros dropped (0.00999999977648258209228515625).
  static std::string exact(float value);
  static std::string shortest(const SoftwareExtended& value);
  static std::string exact(const SoftwareExtended& value);

  static std::string shortestByPrintf(float value);
  static std::string exactByPrintf(float value);
#if WBS_HAVE_FLOAT_TO_CHARS
  static std::string shortestByToChars(float value);
  static std::string exactByToChars(float value);
#endif

#if LDBL_MANT_DIG >= 64
  // Only a long double that can hold the model's extended values: where it is narrower the
  // program's own type holds them, and its C library may not take a long double as this
  // build passes it (-mlong-double-64).
  static std::string shortest(long double value);
  static std::string exact(long double value);
  static std::string shortestByPrintf(long double value);
  static std::string exactByPrintf(long double value);
#if WBS_HAVE_FLOAT_TO_CHARS
  static std::string shortestByToChars(long double value);
  static std::string exactByToChars(long double value);
#endif
#endif
};

}  // namespace wheelbase
