#include "cli/value_text.h"

#include <cstdio>

#include "estimate/decimal_text.h"
#include "estimate/number_picture.h"

namespace wheelbase {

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

std::string ValueText::exact(float value) {
  return DecimalText::exact(value);
}

std::string ValueText::shortest(float value) {
  return DecimalText::shortest(value);
}

std::string ValueText::shortest(long double value) {
  return DecimalText::shortest(value);
}

std::string ValueText::speed(float speed) {
  std::string shown = NumberPicture::format(speed);
  shown.erase(0, shown.find_first_not_of(' '));
  return shown;
}

}  // namespace wheelbase
