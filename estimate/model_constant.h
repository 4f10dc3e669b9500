#pragma once

#include <cstdint>
#include <string_view>

namespace wheelbase {

// A constant of the model as the study writes it, a short plain decimal ("28.205",
// "-762.308"), with the double nearest it, which the arithmetic uses. That double is the
// quotient of the decimal's digits and a power of ten, both exact doubles, and a quotient is
// correctly rounded: the same double the compiler makes of the literal 28.205. Made only
// while compiling; a text that is no such decimal does not compile.
class ModelConstant {
 public:
  consteval ModelConstant(const char* decimal) : text_(decimal), value_(read(text_)) {}

  constexpr std::string_view text() const { return text_; }
  constexpr double value() const { return value_; }
  constexpr bool negative() const { return text_.starts_with('-'); }
  // The decimal without its sign.
  constexpr std::string_view magnitude() const { return negative() ? text_.substr(1) : text_; }

 private:
  // Doubles hold every whole number below 2^53 and every power of ten up to 10^22 exactly.
  static constexpr int MostDigits = 15;

  static consteval double read(std::string_view decimal) {
    const bool negative = decimal.starts_with('-');
    if (negative) decimal.remove_prefix(1);
    std::int64_t digits = 0;
    int count = 0;
    int places = -1;  // none before the point is met
    for (const char c : decimal) {
      if (c == '.' && places < 0) {
        places = 0;
        continue;
      }
      if (c < '0' || c > '9' || ++count > MostDigits) notAShortDecimal();
      digits = digits * 10 + (c - '0');
      if (places >= 0) ++places;
    }
    if (count == 0 || places == 0) notAShortDecimal();
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const double value = static_cast<double>(digits) / scale;
    return negative ? -value : value;
  }
  // Not constexpr: reaching it stops the compilation at the constant that is no decimal.
  static void notAShortDecimal() {}

  std::string_view text_;
  double value_;
};

}  // namespace wheelbase
