#include "screen/frame_policy.h"

#include <algorithm>

#include "screen/too_small_notice.h"

namespace wheelbase {

void FramePolicy::resize(ScreenSize terminal) {
  terminal_ = {std::max(terminal.rows, 1), std::max(terminal.columns, 1)};
  shownKnown_ = false;
  noticeShown_ = false;
}

void FramePolicy::invalidate() {
  shownKnown_ = false;
  noticeShown_ = false;
}

void FramePolicy::render(const TextScreen& screen, FrameEmitter& emitter) {
  for (; toneCount_ < screen.toneCount(); ++toneCount_) emitter.tone();
  if (tooSmall()) {
    if (!noticeShown_) emitter.notice(TooSmallNotice::lines(needed_, terminal_));
    noticeShown_ = true;
    shownKnown_ = false;
    clearCount_ = screen.clearCount();
    scrollCount_ = screen.scrollCount();
    return;
  }
  const bool started = screen.clearCount() > 0;
  const bool cleared = screen.clearCount() != clearCount_;
  const int rows = started ? std::min(screen.rows(), terminal_.rows) : 0;
  const int columns = std::min(screen.columns(), terminal_.columns);
  if (started && (!shownKnown_ || noticeShown_ || screen.columns() != gridColumns_ ||
                  (cleared && clearingIsCheaper(screen, rows, columns)))) {
    emitter.clear();
    shown_.fill(Cell{});
    gridColumns_ = screen.columns();
    shownKnown_ = true;
    noticeShown_ = false;
  } else if (started && !cleared) {
    scrollLikeTheScreen(screen, emitter, columns);
  }
  clearCount_ = screen.clearCount();
  scrollCount_ = screen.scrollCount();

  for (int row = 1; row <= rows; ++row) {
    // Most frames change one row: the others are passed over before any work on their ends.
    if (changed(screen, row, 1, columns, row) == 0) continue;
    const int blankFrom = blankEnd(screen, row, columns);
    const int last = erasesEnd(screen, row, blankFrom, columns) ? blankFrom - 1 : columns;
    for (int column = 1; column <= last; ++column) {
      const Cell cell = screen.cell(row, column);
      Cell& shown = shown_[index({row, column})];
      if (cell == shown) continue;
      shown = cell;
      emitter.cell({row, column}, cell);
    }
    if (last < columns) {
      std::fill_n(shown_.begin() + static_cast<std::ptrdiff_t>(index({row, blankFrom})),
                  columns - last, Cell{});
      emitter.eraseRowEnd({row, blankFrom});
    }
  }
  emitter.cursor(onTerminal(screen.cursorPosition()), screen.cursorVisible());
}

// Where the blanks that end the row on the screen begin.
int FramePolicy::blankEnd(const TextScreen& screen, int row, int columns) {
  int column = columns;
  while (column >= 1 && screen.cell(row, column) == Cell{}) --column;
  return column + 1;
}

// How many cells of the screen's row from `first` to `last` differ from what the terminal
// shows on its row `shownRow`, or from blanks when that is 0.
int FramePolicy::changed(const TextScreen& screen, int row, int first, int last,
                         int shownRow) const {
  int count = 0;
  for (int column = first; column <= last; ++column) {
    const Cell shown = shownRow > 0 ? shown_[index({shownRow, column})] : Cell{};
    if (screen.cell(row, column) != shown) ++count;
  }
  return count;
}

bool FramePolicy::erasesEnd(const TextScreen& screen, int row, int blankFrom, int columns) const {
  return changed(screen, row, blankFrom, columns, row) > costs_.eraseRowEnd;
}

// A clearing of the screen is drawn as the difference from what the terminal shows, unless
// clearing the terminal and drawing every shown character costs less.
bool FramePolicy::clearingIsCheaper(const TextScreen& screen, int rows, int columns) const {
  int afterClear = costs_.clear;
  int difference = 0;
  for (int row = 1; row <= rows; ++row) {
    // Most frames change one row: the others are passed over before any work on their ends.
    if (changed(screen, row, 1, columns, row) == 0) continue;
    const int blankFrom = blankEnd(screen, row, columns);
    int characters = 0;
    for (int column = 1; column < blankFrom; ++column) {
      if (screen.cell(row, column) != Cell{}) ++characters;
    }
    afterClear += characters;
    difference += changed(screen, row, 1, blankFrom - 1, row) +
                  std::min(costs_.eraseRowEnd, changed(screen, row, blankFrom, columns, row));
  }
  return afterClear <= difference;
}

// When the screen scrolled its rows above the last, the terminal moves its own rows the
// same way if that spares more cells than it costs; the last row stays where it is.
void FramePolicy::scrollLikeTheScreen(const TextScreen& screen, FrameEmitter& emitter,
                                      int columns) {
  const int bottom = screen.rows() - 1;
  const auto scrolls = screen.scrollCount() - scrollCount_;
  if (scrolls == 0 || bottom > terminal_.rows) return;
  if (scrolls >= static_cast<std::uint64_t>(bottom)) return;  // every row is new
  const int by = static_cast<int>(scrolls);
  int unmoved = 0;
  int moved = costs_.scroll;
  for (int row = 1; row <= bottom; ++row) {
    unmoved += changed(screen, row, 1, columns, row);
    moved += changed(screen, row, 1, columns, row + by <= bottom ? row + by : 0);
  }
  if (moved >= unmoved || !emitter.scroll(bottom, by)) return;
  const auto begin = shown_.begin();
  const auto rowCells = static_cast<std::ptrdiff_t>(gridColumns_);
  std::copy(begin + by * rowCells, begin + bottom * rowCells, begin);
  std::fill(begin + (bottom - by) * rowCells, begin + bottom * rowCells, Cell{});
}

void FramePolicy::handBack(const TextScreen* screen, HandBack how, FrameEmitter& emitter) {
  bool runEnds = true;
  bool rowBelow = false;
  switch (how) {
    case HandBack::ForAWhile:
      runEnds = false;
      break;
    case HandBack::AtTheEnd:
      break;
    case HandBack::OnTheRowBelow:
      rowBelow = true;
      break;
  }
  const bool small = noticeShown_ || tooSmall();
  if (small && screen != nullptr && runEnds) {
    emitter.finalText(TooSmallNotice::finalText(*screen, terminal_.columns));
  } else if (small) {
    emitter.handCursorBack(ScreenPosition{terminal_.rows, 1}, false);
  } else if (screen != nullptr) {
    emitter.handCursorBack(onTerminal(screen->cursorPosition()), rowBelow);
  } else {
    emitter.handCursorBack(std::nullopt, false);
  }
}

ScreenPosition FramePolicy::onTerminal(ScreenPosition position) const {
  return {std::min(position.row, terminal_.rows), std::min(position.column, terminal_.columns)};
}

}  // namespace wheelbase
