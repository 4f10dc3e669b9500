#include "cli/value_text.h"

#include <charconv>

#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

template <typename Number>
std::string shortestOf(Number value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

// A float has at most 149 binary places, so as many decimals show it exactly.
std::string ValueText::exact(float value) {
  char text[256];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                    std::chars_format::fixed, 149);
  std::string expansion(text, result.ptr);
  expansion.erase(expansion.find_last_not_of('0') + 1);
  if (expansion.back() == '.') expansion.pop_back();
  return expansion;
}

std::string ValueText::shortest(float value) {
  return shortestOf(value);
}

std::string ValueText::shortest(long double value) {
  return shortestOf(value);
}

std::string ValueText::speed(float speed) {
  std::string shown = NumberPicture::format(speed);
  shown.erase(0, shown.find_first_not_of(' '));
  return shown;
}

}  // namespace wheelbase
