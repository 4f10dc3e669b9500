/*
 * Writes floating-point values as decimal text through snprintf. The shortest form tries rising
 * digit counts until the text reads back as the same value, then has it laid out fixed or
 * scientific; the exact form prints enough places for the whole expansion and trims the zeros; the
 * scientific form is one direct conversion.
 */
#include "estimate/printf_decimal_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "estimate/decimal_places.h"
#include "estimate/laid_out_shortest.h"

namespace wheelbase {
namespace {

// The unnamed parameter only selects the overload. Reading back in the value's own type matters:
// "1e-01" gives the float 0.1 again, but read as a long double it would not equal that float
// widened.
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
  // Zero has no significant digits to search for, and a NaN never compares equal to what is read
  // back.
  if (!std::isfinite(value) || value == 0) {
    const int length = std::snprintf(text, sizeof text, "%Lg", static_cast<long double>(value));
    return std::string(text, static_cast<std::size_t>(length));
  }
  int length = 0;
  for (int digits = 1; digits <= mostDigits; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*Le", digits - 1, static_cast<long double>(value));
    if (readBack(text, value) == value) break;
  }
  // A whole number is written fixed with all its digits, not padded with zeros.
  return laidOutShortest(std::string(text, static_cast<std::size_t>(length)), [&] {
    // Reusing the buffer is harmless, since the scientific digits were already copied into the
    // string argument.
    const int whole = std::snprintf(text, sizeof text, "%.0Lf", static_cast<long double>(value));
    return std::string(text, static_cast<std::size_t>(whole));
  });
}

}  // namespace

std::string PrintfDecimalText::shortest(float value) {
  return shortestOf(value, FLT_DECIMAL_DIG);
}

std::string PrintfDecimalText::shortest(long double value) {
  return shortestOf(value, LDBL_DECIMAL_DIG);
}

std::string PrintfDecimalText::exact(float value) {
  char text[256];
  const int length =
      std::snprintf(text, sizeof text, "%.*f", DecimalPlaces::OfFloat, static_cast<double>(value));
  return DecimalPlaces::withoutTrailingZeros(std::string(text, static_cast<std::size_t>(length)));
}

std::string PrintfDecimalText::exact(long double value) {
  // Infinities and NaN have no decimal places to count.
  if (!std::isfinite(value)) return shortest(value);
  const int places = DecimalPlaces::of(value);
  std::string text(DecimalPlaces::room(places), '\0');
  const int length = std::snprintf(text.data(), text.size(), "%.*Lf", places, value);
  // The returned length leaves out the terminating null, so this cuts it and the unused room.
  text.resize(static_cast<std::size_t>(length));
  return DecimalPlaces::withoutTrailingZeros(std::move(text));
}

std::string PrintfDecimalText::scientific(double value, int precision) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace wheelbase
