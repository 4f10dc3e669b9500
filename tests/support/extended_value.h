#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "estimate/extended.h"

namespace wheelbase::testing {

// The build's extended numbers as the compiler's long double and back, so that a test states
// its values once for either arithmetic. Exact where long double has a 64-bit significand,
// as on every machine the tests of the program's own arithmetic run on.
inline long double asLongDouble(long double value) {
  return value;
}
inline long double asLongDouble(const SoftwareExtended& value) {
  const long double magnitude =
      std::ldexp(static_cast<long double>(value.significand()), value.exponent() - 63);
  return value.negative() ? -magnitude : magnitude;
}

inline SoftwareExtended softwareOf(long double value) {
  if (value == 0) return std::signbit(value) ? -SoftwareExtended() : SoftwareExtended();
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);  // from 0.5 to 1
  return SoftwareExtended::of(value < 0, static_cast<std::uint64_t>(std::ldexp(fraction, 64)),
                              exponent - 1);
}

template <typename Number = Extended>
Number asExtended(long double value) {
  if constexpr (std::is_same_v<Number, SoftwareExtended>) {
    return softwareOf(value);
  } else {
    return value;
  }
}

}  // namespace wheelbase::testing
