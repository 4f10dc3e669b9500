/*
 * Turns floating-point values into text with std::to_chars, which writes no terminating null, so
 * each string ends at the pointer the call returns. The exact forms ask for a fixed number of
 * decimals and then drop the trailing zeros.
 */
#include "estimate/to_chars_decimal_text.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "estimate/decimal_places.h"

namespace wheelbase {
namespace {

template <typename Number>
std::string shortestOf(Number value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string ToCharsDecimalText::shortest(float value) {
  return shortestOf(value);
}

std::string ToCharsDecimalText::shortest(long double value) {
  return shortestOf(value);
}

std::string ToCharsDecimalText::exact(float value) {
  char text[256];
  // Widening to double keeps the value exactly.
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                    std::chars_format::fixed, DecimalPlaces::OfFloat);
  return DecimalPlaces::withoutTrailingZeros(std::string(text, result.ptr));
}

std::string ToCharsDecimalText::exact(long double value) {
  // Infinity and NaN have no decimal expansion, so they take their shortest text.
  if (!std::isfinite(value)) return shortest(value);
  const int places = DecimalPlaces::of(value);
  std::string text(DecimalPlaces::room(places), '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, places);
  // Cuts off the unwritten rest of the buffer first, since its null characters would otherwise
  // stand behind the zeros to be dropped.
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return DecimalPlaces::withoutTrailingZeros(std::move(text));
}

std::string ToCharsDecimalText::scientific(double value, int precision) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision);
  return std::string(text, result.ptr);
}

}  // namespace wheelbase
