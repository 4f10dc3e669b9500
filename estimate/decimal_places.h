#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>

namespace wheelbase {

// What both ways of writing an exact expansion need: how many decimal places show a value
// exactly, the room its text takes, and the zeros it ends with dropped.
struct DecimalPlaces {
  // A float has at most 149 binary places, so as many decimals show it exactly.
  static constexpr int OfFloat = 149;

  // The places that show a long double exactly: one for each binary place below its point,
  // down to its significand's last bit.
  static int of(long double value) {
    if (!std::isfinite(value) || value == 0) return 0;
    int exponent = 0;
    std::frexp(value, &exponent);
    const int lowestBit = std::max(exponent, LDBL_MIN_EXP) - LDBL_MANT_DIG;
    return std::max(0, -lowestBit);
  }

  // Room for the integer digits of the largest long double, a sign, a point and the places.
  static std::size_t room(int places) {
    return static_cast<std::size_t>(LDBL_MAX_10_EXP + 4 + places);
  }

  static std::string withoutTrailingZeros(std::string expansion) {
    if (expansion.find('.') == std::string::npos) return expansion;  // a whole number's stay
    expansion.erase(expansion.find_last_not_of('0') + 1);
    if (expansion.back() == '.') expansion.pop_back();
    return expansion;
  }
};

}  // namespace wheelbase
