#pragma once

#include <cstdint>
#include <optional>

namespace wheelbase {

// The characters of code page 437, the screen's character set, in Unicode: what every cell
// shows on any platform, and what a typed character outside ASCII becomes.
class CodePage437 {
 public:
  // The Unicode character of a code.
  static char32_t codePoint(std::uint8_t code);
  // The Unicode character a cell with this code shows: codes 0 and 255 as a blank.
  static char32_t shownCodePoint(std::uint8_t code) {
    return (code == 0 || code == 0xFF) ? U' ' : codePoint(code);
  }
  // The code from 128 to 255 whose glyph is this character, if any.
  static std::optional<std::uint8_t> upperCodeFor(char32_t codePoint);
};

}  // namespace wheelbase
