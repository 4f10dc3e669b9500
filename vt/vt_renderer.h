#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "screen/frame_emitter.h"
#include "screen/frame_policy.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"

namespace wheelbase {

// The frame policy said in VT bytes: the fewest bytes that bring the terminal from what it
// shows to what the policy decided. No I/O: it appends bytes to a buffer.
//
// Sent: ESC [ 2 J (clear, before a full repaint and where it is cheaper than erasing what
// a clearing of the screen left), ESC [ K (the rest of a row erased), ESC [ J (the rest of
// the terminal erased), LF on the bottom row of the whole terminal or of a scroll region
// ESC [ 1 ; b r that keeps the rows below it (the terminal's rows moved up as the screen's
// were), ESC [ m, ESC [ r, ESC [ ? 6 l, ESC [ 4 l, ESC [ 20 l, ESC ( B, SI and ESC [ ? 7 h
// once before the first drawing and again after the terminal was given back (modes another
// program may have left), ESC [ r ; c H (cursor position), LF and ESC [ n B (down, keeping
// the column), ESC [ n A (up), ESC [ n C / ESC [ n D / ESC [ c G, CR and BS (along the row),
// ESC [ ? 25 l / ESC [ ? 25 h (cursor hidden / shown), BEL (the tone), and glyphs; CAN,
// ESC [ m, ESC [ ? 25 h, CR LF from a handler of a signal that ends the process.
// No alternate screen, no colours.
class VtRenderer final : private FrameEmitter {
 public:
  // The bytes one update may take, reserved at start so that drawing allocates nothing: the
  // whole screen in UTF-8 with a move before every cell, and more.
  static constexpr std::size_t UpdateReserve = 64 * 1024;
  // In bytes, which a cell costs about one of: ESC [ 2 J, 4; ESC [ K, 3; the rows moved, a
  // scroll region set and reset around a move to its bottom row and a LF, about 16; ESC [ J,
  // 3; all rows moved, a move to the last row and a LF, about 3; a move to a row, about 2.
  static constexpr FrameCosts Costs{4, 3, 16, 3, 3, 2};

  // What a signal that ends the process on the spot sends from its handler, prepared before
  // the run: CAN ends any sequence the last write left cut short, then attributes off, the
  // cursor shown, and the shell's prompt on a fresh row.
  static constexpr std::string_view RescueBytes = "\x18\x1b[m\x1b[?25h\r\n";

  // `needed`: the smallest terminal that shows everything the program writes; a smaller one
  // gets a notice instead of the screen.
  VtRenderer(const GlyphTable& glyphs, ScreenSize needed)
      : glyphs_(glyphs), policy_(needed, Costs) {}

  // The terminal's size; the next render repaints everything, or shows the too-small notice.
  void resize(ScreenSize terminal);
  // The terminal's content, modes and cursor are unknown (after it was given back for a while).
  void invalidate();
  bool tooSmall() const { return policy_.tooSmall(); }

  void render(const TextScreen& screen, std::string& out);
  // The cursor handed back, visible: where `how` says, or below the notice for a while. At
  // the end the notice gives way to the screen's text as plain lines that fit, the cursor on
  // the row below them.
  void handBack(const TextScreen* screen, HandBack how, std::string& out);

 private:
  void tone() override;
  void clear() override;
  bool scroll(int bottom, int rows) override;
  void eraseRowEnd(ScreenPosition from) override;
  void eraseBelow(ScreenPosition from) override;
  void notice(const std::vector<std::string>& lines) override;
  void cell(ScreenPosition at, Cell cell) override;
  void cursor(ScreenPosition at, bool visible) override;
  void finalText(const std::vector<std::string>& lines) override;
  void handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) override;

  void resetModes();
  void moveTo(ScreenPosition target);
  std::string relativeMove(ScreenPosition from, ScreenPosition to) const;
  void setCursorShown(bool shown);

  const GlyphTable& glyphs_;
  FramePolicy policy_;
  std::string* out_ = nullptr;            // the bytes of the update being made
  std::size_t bodyStart_ = 0;             // where in them the drawing starts, after the modes
  bool modesKnown_ = false;               // the terminal's modes are what the drawing relies on
  std::optional<ScreenPosition> cursor_;  // where the terminal's cursor is, when known
  std::optional<bool> cursorShown_;       // whether it is shown, when known
  bool jumped_ = false;  // the update so far has moved the cursor across the screen
};

}  // namespace wheelbase
