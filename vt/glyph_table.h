#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wheelbase {

// How each of the 256 code page 437 codes is shown in the terminal: as UTF-8 when the locale
// speaks it, otherwise as a one-byte ASCII stand-in (box corners "+", lines "-", "|", "=").
// Codes 0 and 255 show as a blank. No byte goes to the terminal but through this table.
class GlyphTable {
 public:
  explicit GlyphTable(bool utf8);

  std::string_view glyph(std::uint8_t code) const {
    return {encoded_[code].data(), lengths_[code]};
  }
  bool utf8() const { return utf8_; }

  // The Unicode character of a code.
  static char32_t codePoint(std::uint8_t code);
  // The Unicode character a cell with this code shows: codes 0 and 255 as a blank.
  static char32_t shownCodePoint(std::uint8_t code) {
    return (code == 0 || code == 0xFF) ? U' ' : codePoint(code);
  }
  // The code from 128 to 255 whose glyph is this character, if any: what a typed non-ASCII
  // character becomes.
  static std::optional<std::uint8_t> upperCodeFor(char32_t codePoint);

 private:
  std::array<std::array<char, 4>, 256> encoded_{};
  std::array<std::uint8_t, 256> lengths_{};
  bool utf8_;
};

}  // namespace wheelbase
