#include "vt/glyph_table.h"

namespace wheelbase {
namespace {

// Both tables there are, made by the compiler: nothing to work out at the start.
constexpr GlyphTable Utf8Glyphs(true);
constexpr GlyphTable AsciiGlyphs(false);

}  // namespace

const GlyphTable& GlyphTable::forLocale(bool utf8) {
  return utf8 ? Utf8Glyphs : AsciiGlyphs;
}

}  // namespace wheelbase
