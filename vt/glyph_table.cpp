#include "vt/glyph_table.h"

#include "console/utf8.h"

namespace wheelbase {
namespace {

// Code page 437 in Unicode. Codes 0 and 255 (a no-break space) are shown as a blank.
constexpr std::array<char32_t, 32> LowCodePoints{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00-07
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08-0F
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10-17
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18-1F
};
constexpr char32_t HouseCodePoint = 0x2302;  // 7F
constexpr std::array<char32_t, 128> HighCodePoints{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0-B7
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0-D7
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0-E7
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0-F7
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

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

char32_t GlyphTable::codePoint(std::uint8_t code) {
  if (code < 0x20) return LowCodePoints[code];
  if (code < 0x7F) return code;
  if (code == 0x7F) return HouseCodePoint;
  return HighCodePoints[code - 0x80];
}

std::optional<std::uint8_t> GlyphTable::upperCodeFor(char32_t codePoint) {
  for (std::size_t i = 0; i < HighCodePoints.size(); ++i) {
    if (HighCodePoints[i] == codePoint) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

GlyphTable::GlyphTable(bool utf8) : utf8_(utf8) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const char32_t shown = shownCodePoint(c);
    if (utf8) {
      lengths_[c] = static_cast<std::uint8_t>(Utf8::encode(shown, encoded_[c].data()));
    } else {
      encoded_[c][0] = fallback(c);
      lengths_[c] = 1;
    }
  }
}

}  // namespace wheelbase
