#include "vt/vt_renderer.h"

#include <algorithm>

#include "vt/too_small_notice.h"

namespace wheelbase {
namespace {

constexpr std::string_view ClearAll = "\x1b[2J";
constexpr std::string_view HideCursor = "\x1b[?25l";
constexpr std::string_view ShowCursor = "\x1b[?25h";
constexpr char Tone = '\a';
// What the drawing relies on, whatever state another program left the terminal in: attributes
// off, the scroll region the whole screen, origin and insert mode off, ASCII in G0 and G0 in
// use, autowrap on.
constexpr std::string_view ResetModes = "\x1b[m\x1b[r\x1b[?6l\x1b[4l\x1b(B\x0f\x1b[?7h";
constexpr int MaxResentCells = 4;  // a short gap is cheaper to write again than to jump over

std::string cursorPosition(ScreenPosition to) {
  if (to.column == 1) return to.row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(to.row) + "H";
  return "\x1b[" + std::to_string(to.row) + ";" + std::to_string(to.column) + "H";
}

}  // namespace

void VtRenderer::resize(ScreenSize terminal) {
  terminal_ = terminal;
  shadowKnown_ = false;
  noticeShown_ = false;
  cursor_.reset();  // a terminal may move its cursor when it is resized
}

void VtRenderer::invalidate() {
  modesKnown_ = false;
  shadowKnown_ = false;
  noticeShown_ = false;
  cursor_.reset();
  cursorShown_.reset();
}

void VtRenderer::render(const TextScreen& screen, std::string& out) {
  if (tooSmall() || screen.clearCount() > 0) resetModes(out);
  if (tooSmall()) {
    for (; toneCount_ < screen.toneCount(); ++toneCount_) out += Tone;
    renderNotice(out);
    clearCount_ = screen.clearCount();
    return;
  }
  body_.clear();
  jumped_ = false;
  for (; toneCount_ < screen.toneCount(); ++toneCount_) body_ += Tone;
  // Until the program first clears the screen, the terminal keeps what it had.
  const bool started = screen.clearCount() > 0;
  if (started && (!shadowKnown_ || noticeShown_ || screen.clearCount() != clearCount_ ||
                  screen.columns() != gridColumns_)) {
    body_ += ClearAll;
    shadow_.fill(Cell{});
    gridColumns_ = screen.columns();
    shadowKnown_ = true;
    noticeShown_ = false;
  }
  clearCount_ = screen.clearCount();

  const int rows = started ? std::min(screen.rows(), terminal_.rows) : 0;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      const Cell cell = screen.cell(row, column);
      if (cell == shadow(row, column)) continue;
      moveTo({row, column}, body_);
      body_ += glyphs_.glyph(cell.code);
      shadow(row, column) = cell;
      if (column < terminal_.columns) {
        cursor_ = ScreenPosition{row, column + 1};
      } else {
        cursor_.reset();  // the terminal waits to wrap: where its cursor is depends on it
      }
    }
  }
  if (screen.cursorVisible()) moveTo(onTerminal(screen.cursorPosition()), body_);

  // A visible cursor is taken off while the update jumps about, and put back after it.
  if (jumped_) setCursorShown(false, out);
  out += body_;
  setCursorShown(screen.cursorVisible(), out);
}

void VtRenderer::handBack(const TextScreen* screen, HandBack how, std::string& out) {
  const bool small = noticeShown_ || tooSmall();
  if (small && screen != nullptr && how != HandBack::ForAWhile) {
    writePlainLines(*screen, out);
  } else if (small) {
    out += cursorPosition({terminal_.rows, 1});
  } else if (screen != nullptr) {
    out += cursorPosition(onTerminal(screen->cursorPosition()));
    switch (how) {
      case HandBack::ForAWhile:
      case HandBack::AtTheEnd:
        break;
      case HandBack::OnTheRowBelow:
        out += "\r\n";
        break;
    }
  }
  out += ShowCursor;
  cursor_.reset();
  cursorShown_ = true;
}

void VtRenderer::resetModes(std::string& out) {
  if (modesKnown_) return;
  out += ResetModes;
  modesKnown_ = true;
  cursor_.reset();  // a new scroll region homes the cursor
}

// The screen's final text, one line a row; the terminal scrolls if they are more than its rows.
void VtRenderer::writePlainLines(const TextScreen& screen, std::string& out) const {
  out += "\x1b[H";
  out += ClearAll;
  for (const std::string& line : TooSmallNotice::finalText(screen, terminal_.columns)) {
    for (const char code : line) out += glyphs_.glyph(static_cast<std::uint8_t>(code));
    out += "\r\n";
  }
}

void VtRenderer::renderNotice(std::string& out) {
  if (noticeShown_) return;
  setCursorShown(false, out);
  out += "\x1b[H";
  out += ClearAll;
  int row = 1;
  for (const std::string& line : TooSmallNotice::lines(needed_, terminal_)) {
    out += cursorPosition({row++, 1});
    out += line;
  }
  noticeShown_ = true;
  shadowKnown_ = false;
  cursor_.reset();
}

void VtRenderer::moveTo(ScreenPosition target, std::string& out) {
  if (cursor_ == target) return;
  const std::string absolute = cursorPosition(target);
  if (cursor_) {
    const std::string relative = relativeMove(*cursor_, target);
    if (!relative.empty() && relative.size() <= absolute.size()) {
      out += relative;
      cursor_ = target;
      return;
    }
  }
  out += absolute;
  cursor_ = target;
  jumped_ = true;
}

// The shortest move made of CR, BS, a horizontal move or the cells in between written again,
// after an LF when the row below is the target; empty when the target is elsewhere. After an
// LF only a move to an absolute column is used, in case the terminal's LF also returns.
std::string VtRenderer::relativeMove(ScreenPosition from, ScreenPosition to) const {
  const std::string toColumn = to.column == 1 ? "\r" : "\x1b[" + std::to_string(to.column) + "G";
  if (to.row == from.row + 1 && from.row < terminal_.rows) return "\n" + toColumn;
  if (to.row != from.row) return {};

  const int gap = to.column - from.column;
  if (gap == 0) return {};
  if (gap == -1) return "\b";
  std::string best = toColumn;
  const std::string step =
      gap > 0 ? "\x1b[" + std::to_string(gap) + "C" : "\x1b[" + std::to_string(-gap) + "D";
  if (step.size() < best.size()) best = step;
  if (gap > 0 && gap <= MaxResentCells) {
    std::string cells;
    for (int column = from.column; column < to.column; ++column) {
      cells += glyphs_.glyph(shadow_[shadowIndex(from.row, column)].code);
    }
    if (cells.size() < best.size()) best = cells;
  }
  return best;
}

void VtRenderer::setCursorShown(bool shown, std::string& out) {
  if (cursorShown_ == shown) return;
  out += shown ? ShowCursor : HideCursor;
  cursorShown_ = shown;
}

ScreenPosition VtRenderer::onTerminal(ScreenPosition position) const {
  return {std::min(position.row, terminal_.rows), std::min(position.column, terminal_.columns)};
}

}  // namespace wheelbase
