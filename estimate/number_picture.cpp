#include "estimate/number_picture.h"

#include <cmath>
#include <cstdlib>

#include "estimate/scientific_text.h"

namespace wheelbase {
namespace {

constexpr int SignificantDigits = 16;
// What the two integer positions hold: 99, or a "-" and 9. Every magnitude below the limit
// rounds to at most 100.0, so its tenths are a small integer.
constexpr unsigned LargestInteger = 99;
constexpr unsigned LargestNegativeInteger = 9;
constexpr double FieldLimit = 100;

char digit(unsigned value) {
  return static_cast<char>('0' + value);
}

// A magnitude written out in decimal from its first 16 significant digits: the integer digits
// ("0" when there are none) and every digit after the point.
struct Positional {
  std::string integer;
  std::string fraction;
};

Positional positional(double magnitude) {
  const std::string text = ScientificText::of(magnitude, SignificantDigits - 1);
  const std::size_t e = text.find('e');
  const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  const int pointPosition = std::atoi(text.c_str() + e + 1) + 1;

  if (pointPosition <= 0) {
    return {"0", std::string(static_cast<std::size_t>(-pointPosition), '0') + digits};
  }
  const auto integerDigits = static_cast<std::size_t>(pointPosition);
  if (integerDigits >= digits.size()) {
    return {digits + std::string(integerDigits - digits.size(), '0'), ""};
  }
  return {digits.substr(0, integerDigits), digits.substr(integerDigits)};
}

// The digits with the point where it falls, without trailing zeros after it.
std::string generalForm(const Positional& number, bool negative) {
  std::string fraction = number.fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (negative ? "-" : "") + number.integer + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::optional<NumberPicture::Field> NumberPicture::field(float value) {
  const bool negative = value < 0;
  const double magnitude = std::fabs(static_cast<double>(value));
  if (!(magnitude < FieldLimit)) return std::nullopt;  // NaN included
  // Ten times a single value is exact in a double, and so is its part after the point: the
  // half is decided on the exact value. Below 100 a single value that is not on a half tenth
  // lies at least a twentieth of its last binary place from it, far beyond the 16th
  // significant digit, so the exact value rounds as its first 16 digits do.
  const double scaled = magnitude * 10;
  auto tenths = static_cast<unsigned>(scaled);
  if (scaled - tenths >= 0.5) ++tenths;
  const unsigned integer = tenths / 10;
  if (integer > (negative ? LargestNegativeInteger : LargestInteger)) return std::nullopt;

  Field text = {' ', ' ', '.', digit(tenths % 10)};
  if (integer >= 10) {
    text[0] = digit(integer / 10);
    text[1] = digit(integer % 10);
  } else {
    text[0] = negative ? '-' : ' ';
    text[1] = digit(integer);
  }
  return text;
}

std::string NumberPicture::format(float value) {
  if (const std::optional<Field> text = field(value))
    return std::string(text->begin(), text->end());
  const bool negative = value < 0;
  return "%" + generalForm(positional(std::fabs(static_cast<double>(value))), negative) + " ";
}

}  // namespace wheelbase
