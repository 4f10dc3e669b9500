#include "estimate/number_picture.h"

#include <cmath>
#include <cstdlib>

#include "estimate/scientific_text.h"

namespace wheelbase {
namespace {

constexpr int SignificantDigits = 16;
constexpr std::size_t IntegerPositions = 2;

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

char digitAt(const std::string& digits, std::size_t place) {
  return place < digits.size() ? digits[place] : '0';
}

// Adds one to the last digit of a string of decimal digits, carrying as far as needed.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(0, "1");
}

// The digits with the point where it falls, without trailing zeros after it.
std::string generalForm(const Positional& number, bool negative) {
  std::string fraction = number.fraction;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (negative ? "-" : "") + number.integer + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::string NumberPicture::format(float value) {
  const bool negative = value < 0;
  const Positional number = positional(std::fabs(static_cast<double>(value)));

  std::string tenths = number.integer + digitAt(number.fraction, 0);
  if (digitAt(number.fraction, 1) >= '5') incrementDigits(tenths);
  const std::string integer = (negative ? "-" : "") + tenths.substr(0, tenths.size() - 1);

  if (integer.size() > IntegerPositions) return "%" + generalForm(number, negative) + " ";
  return std::string(IntegerPositions - integer.size(), ' ') + integer + "." + tenths.back();
}

}  // namespace wheelbase
