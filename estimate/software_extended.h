#pragma once

#include <cstdint>
#include <cstring>

namespace wheelbase {

// A binary floating-point number with a 64-bit significand, as the x87's 80-bit format holds
// it, worked with integers only: every sum, difference, product and quotient is rounded once
// to 64 bits, to nearest with ties to even, as that format rounds it; the store to single
// precision rounds once more. It serves where the compiler's long double is narrower, so that
// the model's steps round as they do on x86. Its exponent is an int: the program's numbers
// (at most 18 digits scaled by 10^306) are far inside it, so it has no infinity, no NaN and
// no subnormal values of its own.
class SoftwareExtended {
 public:
  constexpr SoftwareExtended() = default;
  constexpr explicit SoftwareExtended(std::uint64_t whole) : significand_(whole) {
    if (whole == 0) return;
    const int shift = leadingZeros(whole);
    significand_ = whole << shift;
    exponent_ = 63 - shift;
  }
  // A double's exact value (the model's constants, a widened single).
  explicit SoftwareExtended(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field != 0) fraction |= std::uint64_t{1} << 52;
    if (fraction == 0) return;
    const int shift = leadingZeros(fraction);
    significand_ = fraction << shift;
    exponent_ = (field == 0 ? -1074 : field - 1075) + 63 - shift;
  }
  explicit SoftwareExtended(float value) : SoftwareExtended(static_cast<double>(value)) {}

  // The number sign x significand x 2^(exponent - 63), its significand's top bit set; a zero
  // keeps its sign.
  static constexpr SoftwareExtended of(bool negative, std::uint64_t significand, int exponent) {
    SoftwareExtended number(significand);
    number.negative_ = negative;
    if (significand != 0) number.exponent_ += exponent - 63;
    return number;
  }
  constexpr bool negative() const { return negative_; }
  constexpr std::uint64_t significand() const { return significand_; }
  constexpr int exponent() const { return exponent_; }
  constexpr bool isZero() const { return significand_ == 0; }

  constexpr SoftwareExtended operator-() const {
    SoftwareExtended negated = *this;
    negated.negative_ = !negative_;
    return negated;
  }
  friend constexpr SoftwareExtended operator+(const SoftwareExtended& a,
                                              const SoftwareExtended& b) {
    return sum(a, b.negative_, b);
  }
  friend constexpr SoftwareExtended operator-(const SoftwareExtended& a,
                                              const SoftwareExtended& b) {
    return sum(a, !b.negative_, b);
  }
  friend constexpr SoftwareExtended operator*(const SoftwareExtended& a,
                                              const SoftwareExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.isZero() || b.isZero()) return zero(negative);
    const Wide product = Wide::product(a.significand_, b.significand_);
    return rounded(negative, product, a.exponent_ + b.exponent_ - 126);
  }
  // The divisor is never zero in the program (a power of ten); a zero divisor gives zero.
  friend constexpr SoftwareExtended operator/(const SoftwareExtended& a,
                                              const SoftwareExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.isZero() || b.isZero()) return zero(negative);
    // 67 bits of a.significand x 2^66 / b.significand (at least 2^65, since both significands
    // have their top bit set): the compiler's 128-bit division gives all but the last two and
    // the remainder, four times which holds the divisor at most three times; a remainder left
    // then is the sticky bit.
    const Unsigned128 dividend = static_cast<Unsigned128>(a.significand_) << 64;
    Unsigned128 remainder = (dividend % b.significand_) << 2;
    Unsigned128 bits = (dividend / b.significand_) << 2;
    for (; remainder >= b.significand_; ++bits) remainder -= b.significand_;
    if (remainder != 0) bits |= 1;
    const Wide quotient{static_cast<std::uint64_t>(bits >> 64), static_cast<std::uint64_t>(bits)};
    return rounded(negative, quotient, a.exponent_ - b.exponent_ - 66);
  }

  // Rounded once to the nearest single-precision value, ties to even: a subnormal where the
  // magnitude is below 2^-126, infinity where it rounds beyond the largest.
  constexpr std::uint32_t singleBits() const {
    const std::uint32_t sign = negative_ ? 0x80000000u : 0;
    if (isZero()) return sign;
    if (exponent_ > 127) return sign | 0x7F800000u;
    // The bits kept: 24 for a normal value, fewer below 2^-126, down to the bit of 2^-149.
    const int kept = exponent_ >= -126 ? 24 : exponent_ + 150;
    if (kept < 0) return sign;
    const int dropped = 64 - kept;
    std::uint64_t value = dropped == 64 ? 0 : significand_ >> dropped;
    const std::uint64_t rest = dropped == 64 ? significand_ : significand_ << kept;
    const std::uint64_t half = std::uint64_t{1} << 63;
    if (rest > half || (rest == half && (value & 1) != 0)) ++value;
    if (exponent_ < -126) {
      // A subnormal's pattern is its count of 2^-149; one that rounds up to 2^-126 reads as
      // the smallest normal value.
      return sign | static_cast<std::uint32_t>(value);
    }
    int exponent = exponent_;
    if (value == (std::uint64_t{1} << 24)) {
      value >>= 1;
      ++exponent;
    }
    if (exponent > 127) return sign | 0x7F800000u;
    return sign | static_cast<std::uint32_t>(exponent + 127) << 23 |
           (static_cast<std::uint32_t>(value) & 0x7FFFFFu);
  }
  float toSingle() const {
    const std::uint32_t bits = singleBits();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  friend constexpr bool operator==(const SoftwareExtended& a, const SoftwareExtended& b) {
    if (a.isZero() && b.isZero()) return true;
    return a.negative_ == b.negative_ && a.significand_ == b.significand_ &&
           a.exponent_ == b.exponent_;
  }

 private:
  // An unsigned 128-bit number as two words: not every compiler has a type for it.
  __extension__ typedef unsigned __int128 Unsigned128;
  struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static constexpr Wide product(std::uint64_t a, std::uint64_t b) {
      const std::uint64_t mask = 0xFFFFFFFFu;
      const std::uint64_t aLow = a & mask, aHigh = a >> 32, bLow = b & mask, bHigh = b >> 32;
      const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh;
      const std::uint64_t highLow = aHigh * bLow, highHigh = aHigh * bHigh;
      const std::uint64_t middle = (lowLow >> 32) + (lowHigh & mask) + (highLow & mask);
      return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
              (middle << 32) | (lowLow & mask)};
    }
    constexpr bool isZero() const { return high == 0 && low == 0; }
    constexpr Wide shiftedLeft(int n) const {
      if (n == 0) return *this;
      if (n >= 64) return {low << (n - 64), 0};
      return {high << n | low >> (64 - n), low << n};
    }
    // Shifted right by n; `lost` says whether a bit that was set went out.
    constexpr Wide shiftedRight(int n, bool& lost) const {
      lost = false;
      if (n == 0) return *this;
      if (n >= 128) {
        lost = !isZero();
        return {};
      }
      if (n >= 64) {
        lost = low != 0 || (n > 64 && (high << (128 - n)) != 0);
        return {0, n == 64 ? high : high >> (n - 64)};
      }
      lost = (low << (64 - n)) != 0;
      return {high >> n, low >> n | high << (64 - n)};
    }
    friend constexpr Wide operator+(const Wide& a, const Wide& b) {
      const std::uint64_t low = a.low + b.low;
      return {a.high + b.high + (low < a.low ? 1 : 0), low};
    }
    friend constexpr Wide operator-(const Wide& a, const Wide& b) {
      return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
    }
  };

  // Of a word that is not zero.
  static constexpr int leadingZeros(std::uint64_t word) {
    int count = 0;
    for (int step = 32; step > 0; step /= 2) {
      if ((word >> (64 - step)) == 0) {
        count += step;
        word <<= step;
      }
    }
    return count;
  }

  static constexpr SoftwareExtended zero(bool negative) {
    SoftwareExtended number;
    number.negative_ = negative;
    return number;
  }

  // The value magnitude x 2^scale (magnitude not zero; a sticky bit, if any, in its lowest
  // place, at least two places below the rounding), rounded to 64 bits.
  static constexpr SoftwareExtended rounded(bool negative, Wide magnitude, int scale) {
    const int shift =
        magnitude.high != 0 ? leadingZeros(magnitude.high) : 64 + leadingZeros(magnitude.low);
    magnitude = magnitude.shiftedLeft(shift);
    SoftwareExtended number;
    number.negative_ = negative;
    number.significand_ = magnitude.high;
    number.exponent_ = scale + 127 - shift;
    const std::uint64_t half = std::uint64_t{1} << 63;
    if (magnitude.low > half || (magnitude.low == half && (magnitude.high & 1) != 0)) {
      if (++number.significand_ == 0) {
        number.significand_ = half;
        ++number.exponent_;
      }
    }
    return number;
  }

  // a + (b's magnitude with the sign given), rounded once.
  static constexpr SoftwareExtended sum(const SoftwareExtended& a, bool bNegative,
                                        const SoftwareExtended& b) {
    if (b.isZero()) {
      if (a.isZero()) return zero(a.negative_ && bNegative);
      return a;
    }
    if (a.isZero()) {
      SoftwareExtended number = b;
      number.negative_ = bNegative;
      return number;
    }
    const bool aLarger =
        a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
    const SoftwareExtended& larger = aLarger ? a : b;
    const SoftwareExtended& smaller = aLarger ? b : a;
    const bool largerNegative = aLarger ? a.negative_ : bNegative;
    const bool smallerNegative = aLarger ? bNegative : a.negative_;
    // Both on the larger one's scale with one place spare above, so that a sum fits 128 bits;
    // the smaller loses bits only when it is below the larger's lowest place, so that the
    // result's top bit stays within two places of the larger's.
    const int apart = larger.exponent_ - smaller.exponent_;
    bool lost = false;
    const Wide big = Wide{larger.significand_ >> 1, larger.significand_ << 63};
    Wide small = Wide{smaller.significand_, 0}.shiftedRight(apart > 200 ? 200 : apart + 1, lost);
    const int scale = larger.exponent_ - 126;
    // What went out of the smaller is more than nothing and less than its lowest place: the
    // sum or difference is then strictly between two whole numbers of places, and the lower
    // one with its lowest bit set rounds as the exact value does, since the rounding is
    // decided at least two places higher.
    Wide total = largerNegative == smallerNegative ? big + small : big - small;
    if (lost) {
      if (largerNegative != smallerNegative) total = total - Wide{0, 1};
      total.low |= 1;
    }
    if (total.isZero()) return zero(false);
    return rounded(largerNegative, total, scale);
  }

  bool negative_ = false;
  std::uint64_t significand_ = 0;
  int exponent_ = 0;  // the power of two of the significand's top bit
};

}  // namespace wheelbase
