/*
 * Checks the glyph table in both of its modes. As UTF-8, samples are compared with literal
 * characters and all 256 codes are fed to a terminal emulator to measure their width; as ASCII,
 * all 256 must give one printable byte.
 */
#include "vt/glyph_table.h"

#include <gtest/gtest.h>

#include "tests/support/vterm_screen.h"

namespace wheelbase {
namespace {

TEST(GlyphTable, TheBoxDrawingCodesAreTheDoubleLines) {
  const GlyphTable glyphs(true);
  EXPECT_EQ(glyphs.glyph(0xC9), "╔");
  EXPECT_EQ(glyphs.glyph(0xCD), "═");
  EXPECT_EQ(glyphs.glyph(0xBB), "╗");
  EXPECT_EQ(glyphs.glyph(0xBA), "║");
  EXPECT_EQ(glyphs.glyph(0xC8), "╚");
  EXPECT_EQ(glyphs.glyph(0xBC), "╝");
}

TEST(GlyphTable, SamplesOfEachRangeInUtf8) {
  const GlyphTable glyphs(true);
  EXPECT_EQ(glyphs.glyph(0x01), "☺");
  EXPECT_EQ(glyphs.glyph(0x1B), "←");
  EXPECT_EQ(glyphs.glyph(0x41), "A");
  EXPECT_EQ(glyphs.glyph(0x7F), "⌂");
  EXPECT_EQ(glyphs.glyph(0x80), "Ç");
  EXPECT_EQ(glyphs.glyph(0xB0), "░");
  EXPECT_EQ(glyphs.glyph(0xDB), "█");
  EXPECT_EQ(glyphs.glyph(0xE1), "ß");
  EXPECT_EQ(glyphs.glyph(0xFE), "■");
  // The codes at both ends are blanks and not empty strings, which would leave the cursor where it
  // was.
  EXPECT_EQ(glyphs.glyph(0x00), " ");
  EXPECT_EQ(glyphs.glyph(0xFF), " ");
}

TEST(GlyphTable, TheAsciiFallbackIsOnePrintableByteForEveryCode) {
  const GlyphTable glyphs(false);
  for (int code = 0; code < 256; ++code) {
    const std::string_view glyph = glyphs.glyph(static_cast<std::uint8_t>(code));
    // Stops the test before glyph[0] could be read from an empty view.
    ASSERT_EQ(glyph.size(), 1u) << code;
    EXPECT_GE(glyph[0], 0x20) << code;
    EXPECT_LE(glyph[0], 0x7E) << code;
  }
  EXPECT_EQ(glyphs.glyph(0xC9), "+");
  EXPECT_EQ(glyphs.glyph(0xCD), "=");
  EXPECT_EQ(glyphs.glyph(0xBA), "|");
  EXPECT_EQ(glyphs.glyph('a'), "a");
}

TEST(GlyphTable, EveryGlyphTakesOneCellInATerminal) {
  const GlyphTable glyphs(true);
  for (int code = 0; code < 256; ++code) {
    // A new terminal starts at column 1, so column 2 afterwards means one cell; a double-width
    // glyph would end at 3.
    testing::VtermScreen terminal(2, 10);
    terminal.feed(glyphs.glyph(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(terminal.cursorColumn(), 2) << code;
  }
}

}  // namespace
}  // namespace wheelbase
