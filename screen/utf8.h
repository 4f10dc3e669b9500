#pragma once

#include <cstddef>
#include <string_view>

namespace wheelbase {

// UTF-8, the encoding of text inside the program and of every terminal that uses it: how a
// character is written and how one is read back.
class Utf8 {
 public:
  static constexpr std::size_t MaxLength = 4;
  static constexpr char32_t Replacement = 0xFFFD;  // stands for what was no character

  // Writes the character's bytes (1 to 4) at `out` and returns how many. A surrogate or a code
  // point beyond U+10FFFF is written as the replacement character.
  static std::size_t encode(char32_t character, char* out);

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
};

}  // namespace wheelbase
