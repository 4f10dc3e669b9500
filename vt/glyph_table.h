#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/code_page_437.h"
#include "screen/utf8.h"

namespace wheelbase {

// The bytes that show each of the 256 code page 437 codes on a VT terminal: UTF-8 when the
// locale speaks it, otherwise a one-byte ASCII stand-in (box corners "+", lines "-", "|", "=").
// Codes 0 and 255 show as a blank. No byte goes to the terminal but through this table.
class GlyphTable {
 public:
  // The table for a locale that speaks UTF-8, or for one that does not.
  static const GlyphTable& forLocale(bool utf8);

  constexpr explicit GlyphTable(bool utf8) {
    for (int code = 0; code < 256; ++code) {
      const auto c = static_cast<std::uint8_t>(code);
      if (utf8) {
        lengths_[c] = static_cast<std::uint8_t>(
            Utf8::encode(CodePage437::shownCodePoint(c), encoded_[c].data()));
      } else {
        encoded_[c][0] = fallback(c);
        lengths_[c] = 1;
      }
    }
  }

  std::string_view glyph(std::uint8_t code) const {
    return {encoded_[code].data(), lengths_[code]};
  }

 private:
  std::array<std::array<char, 4>, 256> encoded_{};
  std::array<std::uint8_t, 256> lengths_{};

  // The ASCII stand-ins, for a terminal whose locale is not UTF-8.
  static constexpr std::string_view LowFallback = " oo*o**.oOo><!!*><|!PS_|^v><L-^v";
  static constexpr char HouseFallback = '^';
  static constexpr std::string_view HighFallback =
      "CueaaaaceeeiiiAA"   // 80-8F
      "EaAooouuyOUcLYPf"   // 90-9F
      "aiounNao?--%%!<>"   // A0-AF
      "###|++++++|+++++"   // B0-BF
      "++++-++++++++=++"   // C0-CF
      "+++++++++++#####"   // D0-DF
      "aBGpSsutFTOd8fen"   // E0-EF
      "=+><()/=o..vn2# ";  // F0-FF

  static constexpr char fallback(std::uint8_t code) {
    if (code < 0x20) return LowFallback[code];
    if (code < 0x7F) return static_cast<char>(code);
    if (code == 0x7F) return HouseFallback;
    return HighFallback[code - 0x80];
  }
  static_assert(LowFallback.size() == 32 && HighFallback.size() == 128);
};

}  // namespace wheelbase
