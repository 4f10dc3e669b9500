#pragma once

// How a parameterised case shows itself: a short name of its own for CTest, and its bytes in a
// form a failure message can print.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace wheelbase::testing {

// A case's name from what is typed: letters and digits kept, the few other characters an
// entry holds spelt as a word ("&H63" is ampH63, "-0.5" minus0point5), the rest as their
// code; "empty" for nothing.
inline std::string labelFor(std::string_view typed) {
  struct Spelling {
    char character;
    const char* word;
  };
  static constexpr Spelling Spellings[] = {
      {'.', "point"}, {'-', "minus"}, {'+', "plus"}, {'&', "amp"}, {',', "comma"}, {' ', "_"},
  };
  if (typed.empty()) return "empty";
  std::string label;
  for (const char c : typed) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      label += c;
      continue;
    }
    std::string word;
    for (const Spelling& spelling : Spellings) {
      if (spelling.character == c) word = spelling.word;
    }
    if (word.empty()) {
      char code[8];
      std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned char>(c));
      word = code;
    }
    label += word;
  }
  return label;
}

// Bytes in double quotes as a C++ literal would show them: printable ASCII as it is, every
// other byte as \xHH.
inline std::string quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      text += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      text += code;
    }
  }
  return text + "\"";
}

}  // namespace wheelbase::testing
