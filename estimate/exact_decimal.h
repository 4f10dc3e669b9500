#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wheelbase {

// A decimal number held exactly, as a person works it on paper: its sign, every digit, and
// where the point stands. Sums, differences and products are exact, so a formula worked on a
// typed decimal gives what working it by hand gives, with no rounding on the way.
class ExactDecimal {
 public:
  ExactDecimal() = default;
  // The typed digits scaled by a power of ten: (false, 586, -2) is 5.86. The exponent is one
  // the number reader accepts, a few hundred at most, so the digits stay few.
  ExactDecimal(bool negative, std::uint64_t digits, long exponent);
  // A plain decimal written in the program's text, such as "762.308" or "-0.4".
  static ExactDecimal of(std::string_view decimal);

  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

  // Every digit, with no zero after the last one that counts ("22.15", "13", "0.01").
  std::string text() const;
  // Rounded to `places` decimals, halves away from zero as a result is rounded for showing,
  // and written with all of them ("22.15" to one place: "22.2"; "20" to one place: "20.0").
  std::string text(int places) const;

 private:
  ExactDecimal(bool negative, std::vector<std::uint8_t> digits, int scale);
  // Leading and trailing zeros dropped, and zero made positive: one form for each number.
  void normalise();

  bool negative_ = false;
  std::vector<std::uint8_t> digits_;  // of the magnitude, the last place first
  int scale_ = 0;                     // how many of them stand after the point
};

}  // namespace wheelbase
