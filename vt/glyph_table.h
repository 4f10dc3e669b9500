#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wheelbase {

// The bytes that show each of the 256 code page 437 codes on a VT terminal: UTF-8 when the
// locale speaks it, otherwise a one-byte ASCII stand-in (box corners "+", lines "-", "|", "=").
// Codes 0 and 255 show as a blank. No byte goes to the terminal but through this table.
class GlyphTable {
 public:
  explicit GlyphTable(bool utf8);

  std::string_view glyph(std::uint8_t code) const {
    return {encoded_[code].data(), lengths_[code]};
  }

 private:
  std::array<std::array<char, 4>, 256> encoded_{};
  std::array<std::uint8_t, 256> lengths_{};
};

}  // namespace wheelbase
