#include "estimate/number_picture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "estimate/scientific_text.h"

namespace wheelbase {
namespace {

constexpr int SignificantDigits = 16;
using Field = std::array<char, NumberPicture::Width>;

constexpr char digit(unsigned value) {
  return static_cast<char>('0' + value);
}

// Every field there is, by the rounded magnitude in tenths: " 0.0" to "99.9", and "-0.0" to
// "-9.9", where the sign takes the first position.
struct FieldTable {
  std::array<Field, 1000> positive;
  std::array<Field, 100> negative;
};
constexpr FieldTable Fields = [] {
  FieldTable table{};
  for (unsigned tenths = 0; tenths < table.positive.size(); ++tenths) {
    const unsigned integer = tenths / 10;
    table.positive[tenths] = {integer >= 10 ? digit(integer / 10) : ' ', digit(integer % 10), '.',
                              digit(tenths % 10)};
  }
  for (unsigned tenths = 0; tenths < table.negative.size(); ++tenths) {
    table.negative[tenths] = table.positive[tenths];
    table.negative[tenths][0] = '-';
  }
  return table;
}();
// Every magnitude below it rounds to at most 100.0, so its tenths are a small integer.
constexpr double FieldLimit = 100;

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

std::string_view NumberPicture::field(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (!(magnitude < FieldLimit)) return {};  // NaN included
  // Ten times a single value is exact in a double, and so is its part after the point: the
  // half is decided on the exact value. Below 100 a single value that is not on a half tenth
  // lies at least a twentieth of its last binary place from it, far beyond the 16th
  // significant digit, so the exact value rounds as its first 16 digits do.
  const double scaled = magnitude * 10;
  auto tenths = static_cast<std::size_t>(scaled);
  if (scaled - static_cast<double>(tenths) >= 0.5) ++tenths;
  const std::span<const Field> fields =
      value < 0 ? std::span<const Field>(Fields.negative) : std::span<const Field>(Fields.positive);
  if (tenths >= fields.size()) return {};
  return std::string_view(fields[tenths].data(), fields[tenths].size());
}

std::string NumberPicture::format(float value) {
  if (const std::string_view text = field(value); !text.empty()) return std::string(text);
  const bool negative = value < 0;
  return "%" + generalForm(positional(std::fabs(static_cast<double>(value))), negative) + " ";
}

void NumberPicture::appendTrimmed(std::string& into, float value) {
  const std::string_view shown = field(value);
  if (shown.empty()) {
    into += format(value);  // beyond the field, which no speed of the model is
    return;
  }
  // Only a number below 10 leaves a blank, the first position.
  into += shown.front() == ' ' ? shown.substr(1) : shown;
}

}  // namespace wheelbase
