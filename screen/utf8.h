#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wheelbase {

// UTF-8, the encoding of text inside the program and of every terminal that uses it: how a
// character is written and how one is read back.
class Utf8 {
 public:
  static constexpr std::size_t MaxLength = 4;
  static constexpr char32_t Replacement = 0xFFFD;  // stands for what was no character

  // Writes the character's bytes (1 to 4) at `out` and returns how many. A surrogate or a code
  // point beyond U+10FFFF is written as the replacement character. Also at compile time, as
  // the glyphs' table is made.
  static constexpr std::size_t encode(char32_t character, char* out) {
    if (isSurrogate(character) || character > 0x10FFFF) character = Replacement;
    for (const Form& form : Forms) {
      if (character > form.greatest) continue;
      for (std::size_t i = form.length - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (character & 0x3F));
        character >>= 6;
      }
      out[0] = static_cast<char>(form.leadBits | character);
      return form.length;
    }
    return 0;  // not reached: every code point has a form above
  }

  // What the bytes at the start of a text hold.
  struct Reading {
    enum class Kind {
      Character,  // a whole character of `length` bytes
      Invalid,    // the first byte starts none: a stray continuation, an overlong form, a
                  // surrogate, beyond U+10FFFF, or a byte UTF-8 never uses
      Cut,        // the text ends before the last byte of the character it starts
    };
    Kind kind;
    char32_t character = 0;  // for Character
    std::size_t length = 0;  // for Character
  };
  // `text` must not be empty.
  static Reading read(std::string_view text);

 private:
  // The forms of a character, shortest first: the marks of its first byte, how many bytes
  // follow, and the least and greatest code point the form may hold.
  struct Form {
    std::uint8_t leadMask;  // the bits that mark the first byte
    std::uint8_t leadBits;  // their value
    std::size_t length;
    char32_t least;
    char32_t greatest;
  };
  static constexpr Form Forms[] = {
      {0x80, 0x00, 1, 0x0, 0x7F},
      {0xE0, 0xC0, 2, 0x80, 0x7FF},
      {0xF0, 0xE0, 3, 0x800, 0xFFFF},
      {0xF8, 0xF0, 4, 0x10000, 0x10FFFF},
  };
  static constexpr bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
};

}  // namespace wheelbase
