/*
 * Parses the number at the front of a line into whole digits and a power of ten, leaving the
 * extended arithmetic until the value is asked for. readTypedNumber skips blanks and passes one
 * position to the radix or the decimal parser, which moves it past what it consumed even when the
 * number is dropped as 0. powerOfTen supplies the scale that TypedNumber::value multiplies or
 * divides by.
 */
#include "estimate/number_reader.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace wheelbase {
namespace {

constexpr int MaxDigits = 18;
constexpr long MaxExponent = 306;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Above every base, so the digit loop in parseRadix stops at such a character.
  return 99;
}

struct Radix {
  char letter;
  int base;
};
constexpr Radix Radixes[] = {{'H', 16}, {'O', 8}, {'Q', 8}, {'B', 2}};

TypedNumber parseRadix(std::string_view text, std::size_t& pos) {
  ++pos;  // the "&"
  // Octal unless a letter says otherwise: &17 is 1 * 8 + 7 = 15.
  int base = 8;
  if (pos < text.size()) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
    for (const Radix& radix : Radixes) {
      if (radix.letter == letter) {
        base = radix.base;
        ++pos;
      }
    }
  }
  std::uint32_t value = 0;
  bool anyDigit = false;
  bool tooLarge = false;
  for (; pos < text.size() && digitValue(text[pos]) < base; ++pos) {
    anyDigit = true;
    value = value * static_cast<std::uint32_t>(base) +
            static_cast<std::uint32_t>(digitValue(text[pos]));
    // Starting again from 0 keeps the 32-bit value from overflowing however many digits follow;
    // the flag remembers the excess, and the loop still moves past the remaining digits.
    if (value > 0xFFFF) {
      tooLarge = true;
      value = 0;
    }
  }
  if (!anyDigit) return {};
  if (tooLarge) return {.dropped = TypedNumber::Dropped::RadixBeyond16Bits};
  // Bit 15 is the sign: &HFFFF becomes -1, kept as digits 1 and negative. The negation is done in
  // int, so &H8000 gives 32768 without overflow.
  const auto number = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return {.digits = static_cast<std::uint64_t>(number < 0 ? -number : number),
          .negative = number < 0};
}

// 10^0 to 10^27, each exact with a 64-bit significand (5^27 is below 2^64): what the squaring
// below gives for them, without its chain of products on the way to every number read.
constexpr std::array<Extended, 28> ExactPowersOfTen = [] {
  std::array<Extended, 28> powers{};
  Extended power(std::uint64_t{1});
  for (Extended& entry : powers) {
    entry = power;
    power = power * Extended(std::uint64_t{10});
  }
  return powers;
}();

TypedNumber parseDecimal(std::string_view text, std::size_t& pos) {
  auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  bool negative = false;
  if (at(pos) == '+' || at(pos) == '-') negative = at(pos++) == '-';

  // Digits, a point and more digits: the integer part's and the fraction's go on one count.
  std::uint64_t digits = 0;
  int digitCount = 0;
  const auto takeDigits = [&] {
    for (; isDigit(at(pos)); ++pos) {
      // Digits past the 18th are counted but not added, which keeps the total below 10^18. Leading
      // zeros count too.
      if (++digitCount <= MaxDigits)
        digits = digits * 10 + static_cast<std::uint64_t>(at(pos) - '0');
    }
  };
  takeDigits();
  long fractionDigits = 0;
  if (at(pos) == '.') {
    const std::size_t fractionStart = ++pos;
    takeDigits();
    fractionDigits = static_cast<long>(pos - fractionStart);
  }
  // A lone sign or point gives a plain 0 with no dropped reason, though the position has moved
  // past it.
  if (digitCount == 0) return {};

  long exponent = 0;
  const char letter = at(pos);
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
    ++pos;
    bool exponentNegative = false;
    if (at(pos) == '+' || at(pos) == '-') exponentNegative = at(pos++) == '-';
    if (!isDigit(at(pos))) return {.dropped = TypedNumber::Dropped::ExponentWithoutDigits};
    for (; isDigit(at(pos)); ++pos) {
      // Growth stops at seven digits, so a long exponent cannot overflow.
      if (exponent < 1'000'000) exponent = exponent * 10 + (at(pos) - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  // Tested only after the exponent, so that the position ends past the whole number.
  if (digitCount > MaxDigits) return {.dropped = TypedNumber::Dropped::TooManyDigits};

  // For 5.86E3 this is 3 - 2 = 1: 586 times 10^1.
  const long effective = exponent - fractionDigits;
  if (effective < -MaxExponent || effective > MaxExponent) {
    return {.dropped = TypedNumber::Dropped::PowerOutOfRange};
  }
  return {.digits = digits, .exponent = static_cast<std::int16_t>(effective), .negative = negative};
}

TypedNumber parseNumber(std::string_view text, std::size_t& position) {
  if (position < text.size() && text[position] == '&') return parseRadix(text, position);
  return parseDecimal(text, position);
}

}  // namespace

Extended powerOfTen(long n) {
  if (n >= 0 && n < static_cast<long>(ExactPowersOfTen.size())) {
    return ExactPowersOfTen[static_cast<std::size_t>(n)];
  }
  Extended result(std::uint64_t{1});
  Extended square(std::uint64_t{10});
  // Each set bit of n multiplies in its power: 306 takes 10^2, 10^16, 10^32 and 10^256. A negative
  // n would skip the loop and give 1, so callers pass the magnitude.
  for (; n > 0; n >>= 1) {
    if (n & 1) result = result * square;
    square = square * square;
  }
  return result;
}

TypedNumber readTypedNumber(std::string_view line, std::size_t& position) {
  // Counted in a local, which stays in a register: through the reference every step would be
  // stored, since a character read might be a byte of it.
  std::size_t pos = position;
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  const TypedNumber typed = parseNumber(line, pos);
  position = pos;
  return typed;
}

}  // namespace wheelbase
