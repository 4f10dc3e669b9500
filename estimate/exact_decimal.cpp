/*
 * Does decimal arithmetic, comparison and rounding on vectors of digits, the last place first,
 * beside a count of the places after the point. The helpers know neither sign nor point: the
 * operators bring both magnitudes to one scale with withScale, settle the sign and hand the digits
 * to a constructor. Each constructor that takes digits ends in normalise, and comparing and
 * writing rely on the single form it leaves.
 */
#include "estimate/exact_decimal.h"

#include <algorithm>
#include <utility>

namespace wheelbase {
namespace {

using Digits = std::vector<std::uint8_t>;

// The digits of a magnitude with `from` places written with `to` places (to >= from).
Digits withScale(const Digits& digits, int from, int to) {
  // The zeros go in front because the last place comes first: {5} at scale 1 becomes {0, 0, 5} at
  // scale 3. A `to` below `from` would wrap to an enormous size.
  Digits shifted(static_cast<std::size_t>(to - from), 0);
  shifted.insert(shifted.end(), digits.begin(), digits.end());
  return shifted;
}

Digits withoutLeadingZeros(Digits digits) {
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  return digits;
}

// Magnitudes with the same scale.
std::strong_ordering compareMagnitudes(Digits a, Digits b) {
  // Length decides only once zeros in the high places are gone: zero brought to two places is {0,
  // 0}, which must not pass for longer than {5}.
  a = withoutLeadingZeros(std::move(a));
  b = withoutLeadingZeros(std::move(b));
  if (a.size() != b.size()) return a.size() <=> b.size();
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] <=> b[i];
  }
  return std::strong_ordering::equal;
}

Digits sum(const Digits& a, const Digits& b) {
  Digits total;
  int carry = 0;
  // A carry left after the longer number adds a place: {9} and {1} give {0, 1}, which is 10.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    const int place = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
    total.push_back(static_cast<std::uint8_t>(place % 10));
    carry = place / 10;
  }
  return total;
}

// a - b, where a is the larger.
Digits difference(const Digits& a, const Digits& b) {
  Digits rest;
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // 3 less 5 is -2, written as 8 with 1 borrowed from the next place. A borrow past the last
    // place would be lost, so `a` must not be smaller.
    int place = a[i] - (i < b.size() ? b[i] : 0) - borrow;
    borrow = place < 0 ? 1 : 0;
    rest.push_back(static_cast<std::uint8_t>(place + 10 * borrow));
  }
  return rest;
}

}  // namespace

ExactDecimal::ExactDecimal(bool negative, std::uint64_t digits, long exponent)
    : negative_(negative) {
  for (; digits != 0; digits /= 10) digits_.push_back(static_cast<std::uint8_t>(digits % 10));
  // The scale is never negative, so a positive exponent becomes real zeros: 5 with exponent 2 is
  // held as {0, 0, 5}.
  if (exponent >= 0) {
    digits_ = withScale(digits_, 0, static_cast<int>(exponent));
  } else {
    scale_ = static_cast<int>(-exponent);
  }
  normalise();
}

ExactDecimal::ExactDecimal(bool negative, std::vector<std::uint8_t> digits, int scale)
    : negative_(negative), digits_(std::move(digits)), scale_(scale) {
  normalise();
}

ExactDecimal ExactDecimal::of(std::string_view decimal) {
  bool negative = false;
  if (decimal.starts_with('-')) {
    negative = true;
    decimal.remove_prefix(1);
  }
  Digits digits;
  int scale = 0;
  bool seenPoint = false;
  for (const char c : decimal) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      digits.insert(digits.begin(), static_cast<std::uint8_t>(c - '0'));
      if (seenPoint) ++scale;
    } else {
      break;
    }
  }
  return {negative, std::move(digits), scale};
}

void ExactDecimal::normalise() {
  digits_ = withoutLeadingZeros(std::move(digits_));
  std::size_t trailing = 0;
  // Only zeros after the point may go: 20.0 is {0, 0, 2} at scale 1 and becomes {0, 2} at scale 0,
  // keeping the zero that makes it twenty.
  while (trailing < digits_.size() && static_cast<int>(trailing) < scale_ &&
         digits_[trailing] == 0) {
    ++trailing;
  }
  digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(trailing));
  scale_ -= static_cast<int>(trailing);
  // Zero is the empty vector with no sign; the comparison looks at signs first, so a negative zero
  // would come out less than zero.
  if (digits_.empty()) {
    negative_ = false;
    scale_ = 0;
  }
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  const Digits x = withScale(a.digits_, a.scale_, scale);
  const Digits y = withScale(b.digits_, b.scale_, scale);
  if (a.negative_ == b.negative_) return {a.negative_, sum(x, y), scale};
  // With unlike signs the smaller magnitude is taken from the larger, whose sign the result takes;
  // equal ones leave zeros, which normalise turns into plain zero.
  if (compareMagnitudes(x, y) >= 0) return {a.negative_, difference(x, y), scale};
  return {b.negative_, difference(y, x), scale};
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
  ExactDecimal negated = b;
  negated.negative_ = !b.negative_ && !b.digits_.empty();
  return a + negated;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  // Each column gathers its products before any carrying. For 2.5 x 0.4 the columns 20 and 8 carry
  // out to 100, and scale 2 makes that 1.
  std::vector<unsigned> places(a.digits_.size() + b.digits_.size() + 1, 0);
  for (std::size_t i = 0; i < a.digits_.size(); ++i) {
    for (std::size_t j = 0; j < b.digits_.size(); ++j) places[i + j] += a.digits_[i] * b.digits_[j];
  }
  Digits product;
  unsigned carry = 0;
  for (const unsigned place : places) {
    const unsigned total = place + carry;
    product.push_back(static_cast<std::uint8_t>(total % 10));
    carry = total / 10;
  }
  for (; carry != 0; carry /= 10) product.push_back(static_cast<std::uint8_t>(carry % 10));
  return {a.negative_ != b.negative_, std::move(product), a.scale_ + b.scale_};
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
  if (a.negative_ != b.negative_) {
    return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const int scale = std::max(a.scale_, b.scale_);
  const auto magnitudes = compareMagnitudes(withScale(a.digits_, a.scale_, scale),
                                            withScale(b.digits_, b.scale_, scale));
  // Below zero the larger magnitude is the smaller number, so the order is turned round: -2 is
  // less than -1.
  return a.negative_ ? 0 <=> magnitudes : magnitudes;
}

std::string ExactDecimal::text() const {
  const auto scale = static_cast<std::size_t>(scale_);
  const auto digit = [this](std::size_t place) {
    return static_cast<char>('0' + (place < digits_.size() ? digits_[place] : 0));
  };
  std::string written = negative_ ? "-" : "";
  if (digits_.size() <= scale) written += '0';
  for (std::size_t place = digits_.size(); place-- > scale;) written += digit(place);
  if (scale > 0) written += '.';
  for (std::size_t place = scale; place-- > 0;) written += digit(place);
  return written;
}

std::string ExactDecimal::text(int places) const {
  ExactDecimal shown = *this;
  if (scale_ > places) {
    const auto dropped = static_cast<std::size_t>(scale_ - places);
    const auto digit = [this](std::size_t place) {
      return place < digits_.size() ? digits_[place] : std::uint8_t{0};
    };
    // The sign is kept apart, so this one digit settles the rounding: 22.15 to one place drops the
    // 5, and {1, 2, 2} plus one is 22.2. Places beyond the digits held count as 0.
    const bool up = digit(dropped - 1) >= 5;  // the first digit dropped: a half or more
    Digits kept;
    for (std::size_t place = dropped; place < digits_.size(); ++place) kept.push_back(digit(place));
    shown = {negative_, up ? sum(kept, {1}) : kept, places};
  }
  std::string written = shown.text();
  // Normalising may have dropped zeros that must show: 19.96 to one place rounds to 20 at scale 0,
  // and gets its point and zero back here.
  if (places > 0 && shown.scale_ == 0) written += '.';
  written.append(static_cast<std::size_t>(places - shown.scale_), '0');
  return written;
}

}  // namespace wheelbase
