#pragma once

#include <string>

namespace wheelbase {

// Numbers in decimal as std::to_chars writes them: the shortest text that reads back as the
// same value (fixed or scientific, whichever is shorter, fixed on a tie: 0.01, 1e-40,
// 123456790), and the exact expansion of a single-precision value. Every finite binary value
// has a finite decimal expansion, so the exact text always ends. Written as this build writes
// floating point (DecimalTextWriter).
class DecimalText {
 public:
  static std::string shortest(float value);
  static std::string shortest(long double value);
  // Every decimal of the value, trailing zeros dropped (0.00999999977648258209228515625).
  static std::string exact(float value);
  static std::string exact(long double value);
};

}  // namespace wheelbase
