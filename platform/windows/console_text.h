#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wheelbase {

// Text between the program, which works in UTF-8, and the Windows console and command line,
// which speak UTF-16. What is not valid in one becomes U+FFFD in the other, so nothing is
// dropped and nothing is misread. No I/O.
class ConsoleText {
 public:
  static constexpr char16_t Replacement = u'\uFFFD';

  static bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
  static bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

  // UTF-16 (a command line's argument) as UTF-8; a lone surrogate is U+FFFD.
  static std::string toUtf8(std::u16string_view text);

  // UTF-8 bytes as UTF-16, in pieces: a character cut between two pieces is kept back until
  // the rest comes.
  std::u16string toUtf16(std::string_view bytes);
  // What is kept back, as U+FFFD: the input ended inside a character.
  std::u16string finish();

 private:
  void decode(std::uint8_t byte, std::u16string& out);
  void append(char32_t character, std::u16string& out);

  char32_t character_ = 0;
  int missing_ = 0;             // continuation bytes still to come
  std::uint8_t lowest_ = 0x80;  // the range the next continuation byte must be in
  std::uint8_t highest_ = 0xBF;
};

}  // namespace wheelbase
