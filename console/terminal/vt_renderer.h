#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/cell.h"
#include "console/screen_position.h"
#include "console/terminal/glyph_table.h"
#include "console/text_screen.h"

namespace wheelbase {

// Brings a VT-compatible terminal from what it shows to what the text screen holds, sending
// only the cells that changed. No I/O: it appends bytes to a buffer.
//
// Sent: ESC [ 2 J (clear, with every clearing of the screen and before a full repaint),
// ESC [ r ; c H (cursor position), ESC [ n C / ESC [ n D / ESC [ c G, CR, BS and LF (short
// moves), ESC [ ? 25 l / ESC [ ? 25 h (cursor hidden / shown), BEL (the tone), and glyphs.
// No alternate screen, no colours, no scrolling: the terminal's own rows never move.
class VtRenderer {
 public:
  static constexpr int NeededColumns = 80;
  static constexpr int NeededRows = 24;

  explicit VtRenderer(const GlyphTable& glyphs) : glyphs_(glyphs) {}

  // The terminal's size; the next render repaints everything, or shows the too-small notice.
  void resize(int rows, int columns);
  // The terminal's content and cursor are unknown (after it was given back for a while).
  void invalidate();
  bool tooSmall() const { return rows_ < NeededRows || columns_ < NeededColumns; }

  void render(const TextScreen& screen, std::string& out);
  // The cursor handed back: at the screen's cursor (or below the notice), visible.
  void handBack(const TextScreen* screen, std::string& out);

 private:
  void renderNotice(std::string& out);
  void moveTo(ScreenPosition target, std::string& out);
  std::string relativeMove(ScreenPosition from, ScreenPosition to) const;
  void setCursorShown(bool shown, std::string& out);
  ScreenPosition onTerminal(ScreenPosition position) const;
  Cell& shadow(int row, int column) {
    return shadow_[static_cast<std::size_t>((row - 1) * TextScreen::MaxColumns + column - 1)];
  }

  const GlyphTable& glyphs_;
  std::array<Cell, TextScreen::MaxColumns * TextScreen::MaxRows> shadow_{};
  bool shadowKnown_ = false;
  bool noticeShown_ = false;
  int rows_ = NeededRows + 1;
  int columns_ = NeededColumns;
  std::optional<ScreenPosition> cursor_;  // where the terminal's cursor is, when known
  std::optional<bool> cursorShown_;       // whether it is shown, when known
  std::uint64_t clearCount_ = 0;
  std::uint64_t toneCount_ = 0;
  bool jumped_ = false;  // the update so far has moved the cursor across the screen
  std::string body_;
};

}  // namespace wheelbase
