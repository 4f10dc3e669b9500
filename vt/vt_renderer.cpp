#include "vt/vt_renderer.h"

namespace wheelbase {
namespace {

constexpr std::string_view ClearAll = "\x1b[2J";
constexpr std::string_view HideCursor = "\x1b[?25l";
constexpr std::string_view ShowCursor = "\x1b[?25h";
constexpr char Tone = '\a';
// What the drawing relies on, whatever state another program left the terminal in: attributes
// off, the scroll region the whole screen, origin and insert mode off, a line feed that keeps
// the column, ASCII in G0 and G0 in use, autowrap on.
constexpr std::string_view ResetModes = "\x1b[m\x1b[r\x1b[?6l\x1b[4l\x1b[20l\x1b(B\x0f\x1b[?7h";
constexpr int MaxResentCells = 4;  // a short gap is cheaper to write again than to jump over

// A control sequence with one number: a move by or to `count`.
std::string sequence(int count, char final) {
  return "\x1b[" + std::to_string(count) + final;
}

std::string cursorPosition(ScreenPosition to) {
  if (to.column == 1) return to.row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(to.row) + "H";
  return "\x1b[" + std::to_string(to.row) + ";" + std::to_string(to.column) + "H";
}

}  // namespace

void VtRenderer::resize(ScreenSize terminal) {
  policy_.resize(terminal);
  cursor_.reset();  // a terminal may move its cursor when it is resized
}

void VtRenderer::invalidate() {
  policy_.invalidate();
  modesKnown_ = false;
  cursor_.reset();
  cursorShown_.reset();
}

void VtRenderer::render(const TextScreen& screen, std::string& out) {
  out_ = &out;
  // The modes go first, before anything is drawn: a scroll region or origin mode left by
  // another program would move every later cell.
  if (policy_.draws(screen)) resetModes();
  bodyStart_ = out.size();
  jumped_ = false;
  policy_.render(screen, *this);
}

void VtRenderer::handBack(const TextScreen* screen, HandBack how, std::string& out) {
  out_ = &out;
  policy_.handBack(screen, how, *this);
  out += ShowCursor;
  cursor_.reset();
  cursorShown_ = true;
}

void VtRenderer::tone() {
  *out_ += Tone;
}

void VtRenderer::clear() {
  *out_ += ClearAll;
}

// LF on the bottom row moves the rows above it up; rows below a scroll region stay. The whole
// terminal needs no region: the line feeds that take the cursor down to its last row go on.
bool VtRenderer::scroll(int bottom, int rows) {
  if (bottom == policy_.terminal().rows) {
    const int column = cursor_ ? cursor_->column : 1;
    moveTo({bottom, column});
    out_->append(static_cast<std::size_t>(rows), '\n');
    return true;
  }
  *out_ += "\x1b[1;" + std::to_string(bottom) + "r";  // which homes the cursor
  *out_ += cursorPosition({bottom, 1});
  out_->append(static_cast<std::size_t>(rows), '\n');
  *out_ += "\x1b[r";  // which homes it again
  cursor_ = ScreenPosition{1, 1};
  jumped_ = true;
  return true;
}

void VtRenderer::eraseRowEnd(ScreenPosition from) {
  moveTo(from);
  *out_ += "\x1b[K";
}

void VtRenderer::eraseBelow(ScreenPosition from) {
  moveTo(from);
  *out_ += "\x1b[J";
}

void VtRenderer::notice(const std::vector<std::string>& lines) {
  setCursorShown(false);
  *out_ += "\x1b[H";
  *out_ += ClearAll;
  int row = 1;
  for (const std::string& line : lines) {
    *out_ += cursorPosition({row++, 1});
    *out_ += line;
  }
  cursor_.reset();
}

void VtRenderer::cell(ScreenPosition at, Cell cell) {
  moveTo(at);
  *out_ += glyphs_.glyph(cell.code);
  if (at.column < policy_.terminal().columns) {
    cursor_ = ScreenPosition{at.row, at.column + 1};
  } else {
    cursor_.reset();  // the terminal waits to wrap: where its cursor is depends on it
  }
}

// A visible cursor is taken off while the update jumps about, and put back after it.
void VtRenderer::cursor(ScreenPosition at, bool visible) {
  if (visible) moveTo(at);
  if (jumped_ && cursorShown_ != false) {
    out_->insert(bodyStart_, HideCursor);
    cursorShown_ = false;
  }
  setCursorShown(visible);
}

// The screen's final text, one line a row; the terminal scrolls if they are more than its rows.
void VtRenderer::finalText(const std::vector<std::string>& lines) {
  *out_ += "\x1b[H";
  *out_ += ClearAll;
  for (const std::string& line : lines) {
    for (const char code : line) *out_ += glyphs_.glyph(static_cast<std::uint8_t>(code));
    *out_ += "\r\n";
  }
}

void VtRenderer::handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) {
  if (!at) return;
  *out_ += cursorPosition(*at);
  if (rowBelow) *out_ += "\r\n";
}

void VtRenderer::resetModes() {
  if (modesKnown_) return;
  *out_ += ResetModes;
  modesKnown_ = true;
  cursor_.reset();  // a new scroll region homes the cursor
}

void VtRenderer::moveTo(ScreenPosition target) {
  if (cursor_ == target) return;
  const std::string absolute = cursorPosition(target);
  if (cursor_) {
    const std::string relative = relativeMove(*cursor_, target);
    if (!relative.empty() && relative.size() <= absolute.size()) {
      *out_ += relative;
      cursor_ = target;
      return;
    }
  }
  *out_ += absolute;
  cursor_ = target;
  jumped_ = true;
}

// The shortest move made of a vertical part (LF or ESC [ n B down, keeping the column, as the
// modes have it; ESC [ n A up) and a horizontal one on the target row (CR, BS, a move by or to
// a column, or on the same row the cells in between written again); empty when the cursor is
// there already.
std::string VtRenderer::relativeMove(ScreenPosition from, ScreenPosition to) const {
  const int down = to.row - from.row;
  std::string best;
  if (down > 0) {
    best = sequence(down, 'B');
    if (static_cast<std::size_t>(down) <= best.size())
      best.assign(static_cast<std::size_t>(down), '\n');
  } else if (down < 0) {
    best = sequence(-down, 'A');
  }

  const int gap = to.column - from.column;
  if (gap == 0) return best;
  std::string along = to.column == 1 ? "\r" : sequence(to.column, 'G');
  if (gap == -1) along = "\b";
  const std::string step = gap > 0 ? sequence(gap, 'C') : sequence(-gap, 'D');
  if (step.size() < along.size()) along = step;
  if (down == 0 && gap > 0 && gap <= MaxResentCells) {
    std::string cells;
    for (int column = from.column; column < to.column; ++column) {
      cells += glyphs_.glyph(policy_.shown({from.row, column}).code);
    }
    if (cells.size() < along.size()) along = cells;
  }
  return best + along;
}

void VtRenderer::setCursorShown(bool shown) {
  if (cursorShown_ == shown) return;
  *out_ += shown ? ShowCursor : HideCursor;
  cursorShown_ = shown;
}

}  // namespace wheelbase
