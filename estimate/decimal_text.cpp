#include "estimate/decimal_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace wheelbase {
namespace {

// A float has at most 149 binary places, so as many decimals show it exactly.
constexpr int FloatPlaces = 149;

long double readBack(const char* text, float) {
  return std::strtof(text, nullptr);
}
long double readBack(const char* text, long double) {
  return std::strtold(text, nullptr);
}

// The fewest significant digits that read back as the value, then those digits written fixed
// or scientific, whichever is shorter.
template <typename Number>
std::string shortestOf(Number value, int mostDigits) {
  char text[64];
  if (!std::isfinite(value) || value == 0) {
    const int length = std::snprintf(text, sizeof text, "%Lg", static_cast<long double>(value));
    return std::string(text, static_cast<std::size_t>(length));
  }
  int length = 0;
  for (int digits = 1; digits <= mostDigits; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*Le", digits - 1, static_cast<long double>(value));
    if (readBack(text, value) == value) break;
  }
  // text is [-]d[.ddd]e±XX: split it into sign, digits and exponent.
  const std::string scientific(text, static_cast<std::size_t>(length));
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string fixed = negative ? "-" : "";
  if (exponent >= static_cast<int>(scientific.size())) {
    return scientific;  // fixed would need more digits than the whole scientific text
  }
  if (exponent >= count - 1) {
    // A whole number is written fixed with all its digits, not padded with zeros.
    length = std::snprintf(text, sizeof text, "%.0Lf", static_cast<long double>(value));
    fixed = std::string(text, static_cast<std::size_t>(length));
  } else if (exponent >= 0) {
    fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
             digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

// The decimal places that show a long double exactly: one for each binary place below its
// point, down to its significand's last bit.
int exactPlaces(long double value) {
  if (!std::isfinite(value) || value == 0) return 0;
  int exponent = 0;
  std::frexp(value, &exponent);
  const int lowestBit = std::max(exponent, LDBL_MIN_EXP) - LDBL_MANT_DIG;
  return std::max(0, -lowestBit);
}

// Room for the integer digits of the largest long double, a sign, a point and the places.
std::size_t expansionRoom(int places) {
  return static_cast<std::size_t>(LDBL_MAX_10_EXP + 4 + places);
}

std::string withoutTrailingZeros(std::string expansion) {
  if (expansion.find('.') == std::string::npos) return expansion;  // a whole number's zeros stay
  expansion.erase(expansion.find_last_not_of('0') + 1);
  if (expansion.back() == '.') expansion.pop_back();
  return expansion;
}

#if WBS_HAVE_FLOAT_TO_CHARS
template <typename Number>
std::string shortestByLibrary(Number value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}
#endif

}  // namespace

std::string DecimalText::shortest(float value) {
#if WBS_HAVE_FLOAT_TO_CHARS
  return shortestByToChars(value);
#else
  return shortestByPrintf(value);
#endif
}

std::string DecimalText::shortest(long double value) {
#if WBS_HAVE_FLOAT_TO_CHARS
  return shortestByToChars(value);
#else
  return shortestByPrintf(value);
#endif
}

std::string DecimalText::exact(float value) {
#if WBS_HAVE_FLOAT_TO_CHARS
  return exactByToChars(value);
#else
  return exactByPrintf(value);
#endif
}

std::string DecimalText::exact(long double value) {
#if WBS_HAVE_FLOAT_TO_CHARS
  return exactByToChars(value);
#else
  return exactByPrintf(value);
#endif
}

std::string DecimalText::shortestByPrintf(float value) {
  return shortestOf(value, FLT_DECIMAL_DIG);
}

std::string DecimalText::shortestByPrintf(long double value) {
  return shortestOf(value, LDBL_DECIMAL_DIG);
}

std::string DecimalText::exactByPrintf(float value) {
  char text[256];
  const int length =
      std::snprintf(text, sizeof text, "%.*f", FloatPlaces, static_cast<double>(value));
  return withoutTrailingZeros(std::string(text, static_cast<std::size_t>(length)));
}

std::string DecimalText::exactByPrintf(long double value) {
  if (!std::isfinite(value)) return shortestByPrintf(value);
  const int places = exactPlaces(value);
  std::string text(expansionRoom(places), '\0');
  const int length = std::snprintf(text.data(), text.size(), "%.*Lf", places, value);
  text.resize(static_cast<std::size_t>(length));
  return withoutTrailingZeros(std::move(text));
}

#if WBS_HAVE_FLOAT_TO_CHARS
std::string DecimalText::shortestByToChars(float value) {
  return shortestByLibrary(value);
}

std::string DecimalText::shortestByToChars(long double value) {
  return shortestByLibrary(value);
}

std::string DecimalText::exactByToChars(float value) {
  char text[256];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                    std::chars_format::fixed, FloatPlaces);
  return withoutTrailingZeros(std::string(text, result.ptr));
}

std::string DecimalText::exactByToChars(long double value) {
  if (!std::isfinite(value)) return shortestByToChars(value);
  const int places = exactPlaces(value);
  std::string text(expansionRoom(places), '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, places);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return withoutTrailingZeros(std::move(text));
}
#endif

}  // namespace wheelbase
