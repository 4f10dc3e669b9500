#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

  bool negative = false;
  std::uint64_t digits = 0;  // every digit typed, as one whole number (5.86: 586)
  // The power of ten the digits are scaled by (5.86: -2); an int, so that the reason below
  // fits beside it and a number read is 24 bytes, copied as three words.
  int exponent = 0;
  Dropped dropped = Dropped::No;

  long double value() const;
};
TypedNumber readTypedNumber(std::string_view line, std::size_t& position);

// The value stored in single precision, rounded to nearest; nothing when its magnitude rounds
// beyond the largest single-precision value (an overflow). Inline, so that the value goes
// from the reader to the store in a register.
inline std::optional<float> storeSingle(long double value) {
  const float stored = static_cast<float>(value);
  if (std::isinf(stored) && !std::isinf(value)) return std::nullopt;
  return stored;
}

}  // namespace wheelbase
