/*
 * Keeps a copy of the window's cells and compares each frame with it, so an update names only what
 * differs. put() records a changed cell and widens the update's one rectangle, while clear()
 * blanks the copy and marks the whole window. resize() makes the copy unknown, which forces such a
 * clearing before the next frame or notice is drawn. The counts of clearings and tones seen last
 * tell render() what is new.
 */
#include "platform/windows/console_cells.h"

#include <algorithm>

#include "vt/glyph_table.h"
#include "vt/too_small_notice.h"

namespace wheelbase {

void ConsoleCells::resize(ScreenSize window) {
  // At least one row and column, so the last row and column, size minus 1, are never negative.
  window_ = {std::max(window.rows, 1), std::max(window.columns, 1)};
  cells_.assign(static_cast<std::size_t>(window_.rows * window_.columns), Cell{});
  known_ = false;
  noticeShown_ = false;
}

ConsoleUpdate ConsoleCells::render(const TextScreen& screen) {
  ConsoleUpdate update;
  // Only the tones since the last update: a count going from 3 to 5 gives 2. Taken before the size
  // check, so a window too small still gets them.
  update.tones = screen.toneCount() - toneCount_;
  toneCount_ = screen.toneCount();
  if (tooSmall()) {
    renderNotice(update);
    clearCount_ = screen.clearCount();
    return update;
  }
  // Until the program first clears the screen, the window keeps what it had.
  const bool started = screen.clearCount() > 0;
  // A clearing is needed when the copy is unknown, when the notice covers the window, or when the
  // program cleared the screen since the last frame.
  if (started && (!known_ || noticeShown_ || screen.clearCount() != clearCount_)) clear(update);
  clearCount_ = screen.clearCount();
  const int rows = started ? std::min(screen.rows(), window_.rows) : 0;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      put({row - 1, column - 1}, screen.cell(row, column), update);
    }
  }
  setCursor({onWindow(screen.cursorPosition()), screen.cursorVisible()}, update);
  return update;
}

ConsoleUpdate ConsoleCells::handBack(const TextScreen* screen, HandBack how) {
  ConsoleUpdate update;
  ConsolePlace at{window_.rows - 1, 0};
  if (noticeShown_ || tooSmall()) {
    if (screen != nullptr && how == HandBack::AtTheEnd) {
      clear(update);
      for (const std::string& codes : TooSmallNotice::finalText(*screen, window_.columns)) {
        std::u16string& line = update.lines.emplace_back();
        for (const char code : codes) {
          line +=
              static_cast<char16_t>(GlyphTable::shownCodePoint(static_cast<std::uint8_t>(code)));
        }
      }
      // Three lines fill rows 0 to 2, so the cursor goes to row 3.
      at = {static_cast<int>(update.lines.size()), 0};
    }
  } else if (screen != nullptr) {
    at = onWindow(screen->cursorPosition());
    switch (how) {
      case HandBack::AtTheEnd:
        break;
      case HandBack::OnTheRowBelow:
        // This may lie below the window: from row 24 of 25 it gives row 25.
        at = {at.row + 1, 0};
        break;
    }
  } else {
    return update;  // nothing was drawn: the cursor is where the program found it
  }
  // Set without setCursor(), so the update names the cursor even if it has not moved.
  cursor_ = ConsoleCursor{at, true};
  update.cursor = cursor_;
  return update;
}

void ConsoleCells::put(ConsolePlace place, Cell cell, ConsoleUpdate& update) {
  Cell& shown = cells_[index(place)];
  if (shown == cell) return;
  shown = cell;
  if (!update.changed) {
    update.changed = ConsoleRegion{place, place};
    return;
  }
  // Changes at row 2, column 5 and row 4, column 1 give the rectangle from (2, 1) to (4, 5),
  // unchanged cells included.
  ConsoleRegion& region = *update.changed;
  region.first = {std::min(region.first.row, place.row),
                  std::min(region.first.column, place.column)};
  region.last = {std::max(region.last.row, place.row), std::max(region.last.column, place.column)};
}

// The whole window blank, as a clearing of the screen leaves a terminal.
void ConsoleCells::clear(ConsoleUpdate& update) {
  std::ranges::fill(cells_, Cell{});
  update.changed = ConsoleRegion{{0, 0}, {window_.rows - 1, window_.columns - 1}};
  known_ = true;
  noticeShown_ = false;
}

void ConsoleCells::renderNotice(ConsoleUpdate& update) {
  // The notice stays until resize() or clear() resets the flag, so later frames do not draw it
  // again.
  if (noticeShown_) return;
  clear(update);
  int row = 0;
  for (const std::string& line : TooSmallNotice::lines(needed_, window_)) {
    for (std::size_t column = 0; column < line.size(); ++column) {
      put({row, static_cast<int>(column)}, Cell{static_cast<std::uint8_t>(line[column])}, update);
    }
    ++row;
  }
  noticeShown_ = true;
  setCursor({{row, 0}, false}, update);
}

// A hidden cursor stays where it is until it is shown.
void ConsoleCells::setCursor(ConsoleCursor cursor, ConsoleUpdate& update) {
  // The first cursor is reported even when hidden, as cursor_ is still empty then.
  if (cursor_ == cursor || (!cursor.visible && cursor_ && !cursor_->visible)) return;
  cursor_ = cursor;
  update.cursor = cursor;
}

ConsolePlace ConsoleCells::onWindow(ScreenPosition position) const {
  // Screen positions count from 1 and window places from 0; row 30 in a window of 25 rows becomes
  // 24, its last.
  return {std::min(position.row, window_.rows) - 1, std::min(position.column, window_.columns) - 1};
}

}  // namespace wheelbase
