#include "platform/windows/console_renderer.h"

#include <algorithm>
#include <utility>

#include "screen/code_page_437.h"

namespace wheelbase {

ConsoleUpdate ConsoleRenderer::render(const TextScreen& screen) {
  update_ = {};
  policy_.render(screen, *this);
  if (!policy_.noticeShown()) notice_.clear();
  return std::move(update_);
}

ConsoleUpdate ConsoleRenderer::handBack(const TextScreen* screen, HandBack how) {
  update_ = {};
  policy_.handBack(screen, how, *this);
  return std::move(update_);
}

Cell ConsoleRenderer::cell(ConsolePlace place) const {
  if (policy_.noticeShown()) {
    const auto row = static_cast<std::size_t>(place.row);
    const auto column = static_cast<std::size_t>(place.column);
    if (row < notice_.size() && column < notice_[row].size()) {
      return Cell{static_cast<std::uint8_t>(notice_[row][column])};
    }
    return Cell{};
  }
  if (place.row >= TextScreen::MaxRows || place.column >= policy_.gridColumns()) return Cell{};
  return policy_.shown({place.row + 1, place.column + 1});
}

void ConsoleRenderer::tone() {
  ++update_.tones;
}

// The whole window blank, as a clearing of the screen leaves a terminal.
void ConsoleRenderer::clear() {
  const ScreenSize window = policy_.terminal();
  update_.changed = ConsoleRegion{{0, 0}, {window.rows - 1, window.columns - 1}};
}

// The window's rows are drawn again rather than moved: a rectangle costs no more than a row.
bool ConsoleRenderer::scroll(int, int) {
  return false;
}

void ConsoleRenderer::eraseRowEnd(ScreenPosition from) {
  include(onWindow(from));
  include(onWindow({from.row, policy_.gridColumns()}));
}

// The rectangle from the start of `from`'s row, or from `from` itself on the last row, to the
// end of the window.
void ConsoleRenderer::eraseBelow(ScreenPosition from) {
  const ScreenSize window = policy_.terminal();
  include(onWindow(from));
  if (from.row < window.rows) include(onWindow({from.row + 1, 1}));
  include(onWindow({window.rows, policy_.gridColumns()}));
}

void ConsoleRenderer::notice(const std::vector<std::string>& lines) {
  notice_ = lines;
  clear();
  setCursor({{static_cast<int>(lines.size()), 0}, false});
}

void ConsoleRenderer::cell(ScreenPosition at, Cell) {
  include(onWindow(at));
}

void ConsoleRenderer::cursor(ScreenPosition at, bool visible) {
  setCursor({onWindow(at), visible});
}

void ConsoleRenderer::finalText(const std::vector<std::string>& lines) {
  clear();
  for (const std::string& codes : lines) {
    std::u16string& line = update_.lines.emplace_back();
    for (const char code : codes) {
      line += static_cast<char16_t>(CodePage437::shownCodePoint(static_cast<std::uint8_t>(code)));
    }
  }
  notice_.clear();
  handCursor({static_cast<int>(lines.size()), 0});
}

void ConsoleRenderer::handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) {
  if (!at) return;  // nothing was drawn: the cursor is where the program found it
  const ConsolePlace place = onWindow(*at);
  handCursor(rowBelow ? ConsolePlace{place.row + 1, 0} : place);
}

// Handed back, the cursor is placed and shown whatever the console did with it meanwhile.
void ConsoleRenderer::handCursor(ConsolePlace place) {
  cursor_ = ConsoleCursor{place, true};
  update_.cursor = cursor_;
}

void ConsoleRenderer::include(ConsolePlace place) {
  if (!update_.changed) {
    update_.changed = ConsoleRegion{place, place};
    return;
  }
  ConsoleRegion& region = *update_.changed;
  region.first = {std::min(region.first.row, place.row),
                  std::min(region.first.column, place.column)};
  region.last = {std::max(region.last.row, place.row), std::max(region.last.column, place.column)};
}

// A hidden cursor stays where it is until it is shown.
void ConsoleRenderer::setCursor(ConsoleCursor cursor) {
  if (cursor_ == cursor || (!cursor.visible && cursor_ && !cursor_->visible)) return;
  cursor_ = cursor;
  update_.cursor = cursor;
}

}  // namespace wheelbase
