#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/text_screen.h"
#include "vt/glyph_table.h"

namespace wheelbase {

// Brings a VT-compatible terminal from what it shows to what the text screen holds, sending
// only the cells that changed. No I/O: it appends bytes to a buffer.
//
// Sent: ESC [ 2 J (clear, with every clearing of the screen and before a full repaint),
// ESC [ m, ESC [ r, ESC [ ? 6 l, ESC [ 4 l, ESC ( B, SI and ESC [ ? 7 h once before the first
// drawing and again after the terminal was given back (modes another program may have left),
// ESC [ r ; c H (cursor position), ESC [ n C / ESC [ n D / ESC [ c G, CR, BS and LF (short
// moves), ESC [ ? 25 l / ESC [ ? 25 h (cursor hidden / shown), BEL (the tone), and glyphs;
// CAN, ESC [ m, ESC [ ? 25 h, CR LF from a handler of a signal that ends the process.
// No alternate screen, no colours, no scrolling: the terminal's own rows never move.
class VtRenderer {
 public:
  // How the terminal is handed back.
  enum class HandBack {
    ForAWhile,     // the program goes on later (a stop): the cursor where the screen has it
    AtTheEnd,      // the run is over: the cursor where the screen has it
    OnTheRowBelow  // the run was ended from outside: the cursor at the start of the next row
  };

  // What a signal that ends the process on the spot sends from its handler, prepared before
  // the run: CAN ends any sequence the last write left cut short, then attributes off, the
  // cursor shown, and the shell's prompt on a fresh row.
  static constexpr std::string_view RescueBytes = "\x18\x1b[m\x1b[?25h\r\n";

  // `needed`: the smallest terminal that shows everything the program writes; a smaller one
  // gets a notice instead of the screen.
  VtRenderer(const GlyphTable& glyphs, ScreenSize needed) : glyphs_(glyphs), needed_(needed) {}

  // The terminal's size; the next render repaints everything, or shows the too-small notice.
  void resize(ScreenSize terminal);
  // The terminal's content and cursor are unknown (after it was given back for a while).
  void invalidate();
  bool tooSmall() const {
    return terminal_.rows < needed_.rows || terminal_.columns < needed_.columns;
  }

  void render(const TextScreen& screen, std::string& out);
  // The cursor handed back, visible: where `how` says, or below the notice for a while. At
  // the end the notice gives way to the screen's text as plain lines that fit, the cursor on
  // the row below them.
  void handBack(const TextScreen* screen, HandBack how, std::string& out);

 private:
  void resetModes(std::string& out);
  void renderNotice(std::string& out);
  void writePlainLines(const TextScreen& screen, std::string& out) const;
  void moveTo(ScreenPosition target, std::string& out);
  std::string relativeMove(ScreenPosition from, ScreenPosition to) const;
  void setCursorShown(bool shown, std::string& out);
  ScreenPosition onTerminal(ScreenPosition position) const;
  Cell& shadow(int row, int column) { return shadow_[shadowIndex(row, column)]; }
  std::size_t shadowIndex(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * gridColumns_ + column - 1);
  }

  const GlyphTable& glyphs_;
  const ScreenSize needed_;
  // What the terminal shows of the grid, laid out as the grid last drawn.
  std::array<Cell, TextScreen::MaxColumns * TextScreen::MaxRows> shadow_{};
  int gridColumns_ = TextScreen::MaxColumns;
  bool modesKnown_ = false;  // the terminal's modes are what the drawing relies on
  bool shadowKnown_ = false;
  bool noticeShown_ = false;
  ScreenSize terminal_{TextScreen::MaxRows, TextScreen::MaxColumns};
  std::optional<ScreenPosition> cursor_;  // where the terminal's cursor is, when known
  std::optional<bool> cursorShown_;       // whether it is shown, when known
  std::uint64_t clearCount_ = 0;
  std::uint64_t toneCount_ = 0;
  bool jumped_ = false;  // the update so far has moved the cursor across the screen
  std::string body_;
};

}  // namespace wheelbase
