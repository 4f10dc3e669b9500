#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "estimate/extended.h"

namespace wheelbase {

// Reads the number that starts at `position` in a typed line, after any blanks, as the numeric
// entry does, and moves `position` to the end of what it read. Whatever follows is not looked
// at: the program reads one number a line.
// Radix form (&H1F, &O17, &B101, &17): a 16-bit two's-complement value. Decimal form: sign,
// digits with an optional point, optional exponent (E, e, D, d); at most 18 digits and an
// effective exponent from -306 to 306. Whatever is not such a number gives 0.
// The number is kept as typed, digits and a power of ten, and its value worked out with a
// 64-bit significand from that.
struct TypedNumber {
  // Why a number that was typed is read as 0 all the same.
  enum class Dropped : std::uint8_t {
    No,
    TooManyDigits,          // more than 18
    ExponentWithoutDigits,  // "5E", "5E+"
    PowerOutOfRange,        // the effective exponent beyond -306 to 306
    RadixBeyond16Bits,      // "&H10000"
  };

  // In this order and these sizes, a number read is two words, the second one whole: a copy
  // never reads a word from stores of its parts that are still under way (on x86 such a load
  // waits until they are done).
  std::uint64_t digits = 0;   // every digit typed, as one whole number (5.86: 586)
  std::int16_t exponent = 0;  // the power of ten the digits are scaled by (5.86: -2)
  bool negative = false;
  Dropped dropped = Dropped::No;

  // Inline, as storeSingle below, so that the value goes from the reader to the store in a
  // register.
  Extended value() const;
};
TypedNumber readTypedNumber(std::string_view line, std::size_t& position);

// 10^n with a 64-bit significand, n from 0 on; exact up to 10^27.
Extended powerOfTen(long n);

inline Extended TypedNumber::value() const {
  Extended magnitude(digits);
  magnitude = exponent < 0 ? magnitude / powerOfTen(-exponent) : magnitude * powerOfTen(exponent);
  return negative ? -magnitude : magnitude;
}

// The value stored in single precision, rounded to nearest; nothing when its magnitude rounds
// beyond the largest single-precision value (an overflow). Inline, so that the value goes
// from the reader to the store in a register.
inline std::optional<float> storeSingle(const Extended& value) {
  const float stored = toSingle(value);
  if (std::isinf(stored) && !isInfinite(value)) return std::nullopt;
  return stored;
}

}  // namespace wheelbase
