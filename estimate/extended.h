#pragma once

#include <cfloat>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "estimate/software_extended.h"

namespace wheelbase {

// The type the model's extended steps and the number reading are carried in: the compiler's
// long double where it has at least the 64-bit significand the steps need (the x87 format
// on x86, binary128 in WebAssembly), else the program's own (binary64 long doubles: MSVC,
// macOS and Windows on ARM). The build can ask for the program's own anywhere
// (WBS_SOFTWARE_EXTENDED), so that it is tested where the native one runs.
#if WBS_SOFTWARE_EXTENDED || LDBL_MANT_DIG < 64
using Extended = SoftwareExtended;
#else
using Extended = long double;
#endif

// Which extended arithmetic the build carries, as the validation record names it.
struct ExtendedArithmetic {
  static constexpr bool Software = !std::is_same_v<Extended, long double>;
  static constexpr int SignificandBits = Software ? 64 : LDBL_MANT_DIG;
  static constexpr std::string_view Name = Software               ? "software 64-bit significand"
                                           : LDBL_MANT_DIG == 64  ? "x87 80-bit"
                                           : LDBL_MANT_DIG == 113 ? "binary128"
                                                                  : "long double";
};

// The value stored in single precision, rounded once to nearest.
inline float toSingle(long double value) {
  return static_cast<float>(value);
}
inline float toSingle(const SoftwareExtended& value) {
  return value.toSingle();
}
// Whether the value is itself infinite (the program's own type has no infinity).
inline bool isInfinite(long double value) {
  return std::isinf(value);
}
inline bool isInfinite(const SoftwareExtended&) {
  return false;
}

}  // namespace wheelbase
