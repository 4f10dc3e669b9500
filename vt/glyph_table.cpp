#include "vt/glyph_table.h"

#include "screen/code_page_437.h"
#include "screen/utf8.h"

namespace wheelbase {
namespace {

// The ASCII stand-ins, for a terminal whose locale is not UTF-8.
constexpr std::string_view LowFallback = " oo*o**.oOo><!!*><|!PS_|^v><L-^v";
constexpr char HouseFallback = '^';
constexpr std::string_view HighFallback =
    "CueaaaaceeeiiiAA"   // 80-8F
    "EaAooouuyOUcLYPf"   // 90-9F
    "aiounNao?--%%!<>"   // A0-AF
    "###|++++++|+++++"   // B0-BF
    "++++-++++++++=++"   // C0-CF
    "+++++++++++#####"   // D0-DF
    "aBGpSsutFTOd8fen"   // E0-EF
    "=+><()/=o..vn2# ";  // F0-FF
static_assert(LowFallback.size() == 32 && HighFallback.size() == 128);

char fallback(std::uint8_t code) {
  if (code < 0x20) return LowFallback[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return HouseFallback;
  return HighFallback[code - 0x80];
}

}  // namespace

GlyphTable::GlyphTable(bool utf8) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const char32_t shown = CodePage437::shownCodePoint(c);
    if (utf8) {
      lengths_[c] = static_cast<std::uint8_t>(Utf8::encode(shown, encoded_[c].data()));
    } else {
      encoded_[c][0] = fallback(c);
      lengths_[c] = 1;
    }
  }
}

}  // namespace wheelbase
