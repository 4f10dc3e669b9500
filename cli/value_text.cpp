#include "cli/value_text.h"

#include <charconv>
#include <cstdio>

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

std::string ValueText::escaped(std::string_view value) {
  struct Escape {
    char character;
    const char* text;
  };
  static constexpr Escape Named[] = {{'\t', "\\t"}, {'\n', "\\n"}, {'\r', "\\r"}};
  std::string text;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      text += c;
      continue;
    }
    const char* name = nullptr;
    for (const Escape& escape : Named) {
      if (escape.character == c) name = escape.text;
    }
    if (name != nullptr) {
      text += name;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      text += code;
    }
  }
  return text;
}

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
