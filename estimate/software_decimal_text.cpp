#include "estimate/software_decimal_text.h"

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <string>

#include "estimate/exact_decimal.h"
#include "estimate/laid_out_shortest.h"

namespace wheelbase {
namespace {

// 2^n exactly, by squaring: 2 or 0.5 multiplied in for each bit of |n|.
ExactDecimal powerOfTwo(int n) {
  ExactDecimal result(false, 1, 0);
  ExactDecimal square = n >= 0 ? ExactDecimal(false, 2, 0) : ExactDecimal(false, 5, -1);
  for (unsigned bits = static_cast<unsigned>(n >= 0 ? n : -n); bits != 0; bits >>= 1) {
    if ((bits & 1) != 0) result = result * square;
    if (bits > 1) square = square * square;
  }
  return result;
}

// The magnitude of the program's extended number, exactly.
ExactDecimal magnitudeOf(const SoftwareExtended& value) {
  return ExactDecimal(false, value.significand(), 0) * powerOfTwo(value.exponent() - 63);
}

// A positive decimal as its significant digits d1 d2 d3 ... and the power of ten of d1.
struct Significant {
  std::string digits;
  int exponent = 0;

  static Significant of(const ExactDecimal& magnitude) {
    const std::string text = magnitude.text();
    const std::size_t point = std::min(text.find('.'), text.size());
    Significant number;
    for (const char c : text) {
      if (c != '.' && (c != '0' || !number.digits.empty())) number.digits += c;
    }
    const std::size_t first = text.find_first_not_of("0.");
    number.exponent = first < point ? static_cast<int>(point - first) - 1
                                    : static_cast<int>(point) - static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    return number;
  }
  // The first `count` digits, or the next number of that many digits above them.
  Significant cut(std::size_t count, bool up) const {
    Significant kept{digits.substr(0, std::min(count, digits.size())), exponent};
    kept.digits.resize(count, '0');
    if (up) {
      std::size_t at = count;
      while (at > 0 && kept.digits[at - 1] == '9') kept.digits[--at] = '0';
      if (at == 0) {
        kept.digits.insert(kept.digits.begin(), '1');
        kept.digits.pop_back();
        ++kept.exponent;
      } else {
        ++kept.digits[at - 1];
      }
    }
    return kept;
  }
  friend std::strong_ordering operator<=>(const Significant& a, const Significant& b) {
    if (a.exponent != b.exponent) return a.exponent <=> b.exponent;
    const std::size_t length = std::max(a.digits.size(), b.digits.size());
    for (std::size_t i = 0; i < length; ++i) {
      const char x = i < a.digits.size() ? a.digits[i] : '0';
      const char y = i < b.digits.size() ? b.digits[i] : '0';
      if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
  }
  friend bool operator==(const Significant& a, const Significant& b) { return (a <=> b) == 0; }
  // As printf's %e writes it: d[.ddd]e±XX.
  std::string scientific() const {
    std::string text(1, digits[0]);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    return text + (power.size() < 2 ? "0" : "") + power;
  }
};

// The fewest significant digits that a correctly rounded reader with a 64-bit significand
// reads back as the value: the digits within half a place of it either side (a quarter
// below a power of two, whose place below is half as wide), the bounds themselves where the
// significand is even, since a tie rounds to it. Of the numbers with that many digits, the
// one nearest the value.
std::string shortestOfSoftware(const SoftwareExtended& value) {
  const std::string sign = value.negative() ? "-" : "";
  if (value.isZero()) return sign + "0";
  const ExactDecimal magnitude = magnitudeOf(value);
  const int place = value.exponent() - 63;
  const bool powerOfTwoBelow = value.significand() == std::uint64_t{1} << 63;
  const Significant exact = Significant::of(magnitude);
  const Significant low =
      Significant::of(magnitude - powerOfTwo(powerOfTwoBelow ? place - 2 : place - 1));
  const Significant high = Significant::of(magnitude + powerOfTwo(place - 1));
  const bool boundsRead = value.significand() % 2 == 0;
  const auto readsBack = [&](const Significant& candidate) {
    return boundsRead ? low <= candidate && candidate <= high : low < candidate && candidate < high;
  };
  Significant chosen = exact;
  for (std::size_t count = 1; count <= exact.digits.size(); ++count) {
    const Significant below = exact.cut(count, false);
    if (below == exact) {
      chosen = exact;
      break;
    }
    const Significant above = exact.cut(count, true);
    // Nearest first: the digits after the cut against a half, a tie to the even digit.
    const char next = exact.digits[count];
    const bool restAfterHalf = exact.digits.find_first_not_of('0', count + 1) != std::string::npos;
    const bool upNearer =
        next > '5' || (next == '5' && (restAfterHalf || (below.digits.back() - '0') % 2 != 0));
    const Significant& nearer = upNearer ? above : below;
    const Significant& farther = upNearer ? below : above;
    if (readsBack(nearer)) {
      chosen = nearer;
      break;
    }
    if (readsBack(farther)) {
      chosen = farther;
      break;
    }
  }
  chosen.digits.erase(chosen.digits.find_last_not_of('0') + 1);
  return laidOutShortest(sign + chosen.scientific(), [&] { return sign + magnitude.text(); });
}

}  // namespace

std::string SoftwareDecimalText::shortest(const SoftwareExtended& value) {
  return shortestOfSoftware(value);
}

std::string SoftwareDecimalText::exact(const SoftwareExtended& value) {
  const std::string sign = value.negative() ? "-" : "";
  if (value.isZero()) return sign + "0";
  return sign + magnitudeOf(value).text();
}

}  // namespace wheelbase
