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

  const std::optional<ScreenPosition> below = eraseBelowFrom(screen, rows, columns);
  for (int row = 1; row <= rows; ++row) {
    const bool erasesBelow = below && below->row == row;
    // Most frames change one row: the others are passed over before any work on their ends.
    if (!erasesBelow && changed(screen, row, 1, columns, row) == 0) continue;
    const int blankFrom = blankEnd(screen, row, columns);
    const int last = erasesBelow                                  ? below->column - 1
                     : erasesEnd(screen, row, blankFrom, columns) ? blankFrom - 1
                                                                  : columns;
    for (int column = 1; column <= last; ++column) {
      const Cell cell = screen.cell(row, column);
      Cell& shown = shown_[index({row, column})];
      if (cell == shown) continue;
      shown = cell;
      emitter.cell({row, column}, cell);
    }
    if (erasesBelow) {
      std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(index(*below)),
                shown_.begin() + static_cast<std::ptrdiff_t>(index({rows, gridColumns_})) + 1,
                Cell{});
      emitter.eraseBelow(*below);
      break;  // every row below is blank on the screen and now on the terminal
    }
    if (last < columns) {
      std::fill_n(shown_.begin() + static_cast<std::ptrdiff_t>(index({row, blankFrom})),
                  columns - last, Cell{});
      emitter.eraseRowEnd({row, blankFrom});
    }
  }
  emitter.cursor(onTerminal(screen.cursorPosition()), screen.cursorVisible());
}

// Where one erasing of everything from a cell on does the work of the erasings of row ends
// below the screen's last character, when it costs less than they do: at the first cell after
// that character that the terminal does not show blank. Nothing when there is none.
std::optional<ScreenPosition> FramePolicy::eraseBelowFrom(const TextScreen& screen, int rows,
                                                          int columns) const {
  int lastRow = rows;
  while (lastRow >= 1 && blankEnd(screen, lastRow, columns) == 1) --lastRow;
  ScreenPosition from{std::max(lastRow, 1), lastRow >= 1 ? blankEnd(screen, lastRow, columns) : 1};
  int erasings = 0;  // what the row ends below the last character cost, erased one by one
  std::optional<ScreenPosition> first;
  for (int row = from.row; row <= rows; ++row) {
    const int start = row == from.row ? from.column : 1;
    if (start > columns) continue;
    const int stale = changed(screen, row, start, columns, row);
    if (stale == 0) continue;
    erasings += std::min(costs_.eraseRowEnd, stale);
    if (first) continue;
    int column = start;
    while (shown_[index({row, column})] == Cell{}) ++column;
    first = ScreenPosition{row, column};
  }
  if (erasings <= costs_.eraseBelow) return std::nullopt;
  return first;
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
  // After a full clear every character is drawn again, on rows that did not change too.
  int afterClear = costs_.clear;
  int difference = 0;
  int below = 0;  // the row ends below the last character, which one erasing may do at once
  for (int row = 1; row <= rows; ++row) {
    const int blankFrom = blankEnd(screen, row, columns);
    for (int column = 1; column < blankFrom; ++column) {
      if (screen.cell(row, column) != Cell{}) ++afterClear;
    }
    if (changed(screen, row, 1, columns, row) == 0) continue;
    if (blankFrom == 1)
      below += std::min(costs_.eraseRowEnd, changed(screen, row, 1, columns, row));
    difference += changed(screen, row, 1, blankFrom - 1, row) +
                  (blankFrom == 1 ? 0
                                  : std::min(costs_.eraseRowEnd,
                                             changed(screen, row, blankFrom, columns, row)));
    if (blankFrom > 1) {
      difference += below;  // rows above a character are erased one by one
      below = 0;
    }
  }
  return afterClear <= difference + std::min(costs_.eraseBelow + costs_.moveToRow, below);
}

// When the screen scrolled its rows above the last, the terminal moves its own rows the
// same way if that spares more cells than it costs: the rows above the last in a region, so
// that the last stays where it is, or all of them with the rows below on a terminal whose
// line feed on its last row costs less than a region, where the last row comes up with them
// and is drawn again.
void FramePolicy::scrollLikeTheScreen(const TextScreen& screen, FrameEmitter& emitter,
                                      int columns) {
  const int bottom = screen.rows() - 1;
  const auto scrolls = screen.scrollCount() - scrollCount_;
  if (scrolls == 0 || bottom > terminal_.rows) return;
  if (scrolls >= static_cast<std::uint64_t>(bottom)) return;  // every row is new
  const int by = static_cast<int>(scrolls);
  const int rows = std::min(screen.rows(), terminal_.rows);
  // What drawing the screen costs over the terminal's rows moved up by `by` within `last`:
  // each row that differs a move to it, its characters, and its blank end erased or written.
  const auto cost = [&](int last, int stepCost) {
    int cells = stepCost;
    for (int row = 1; row <= rows; ++row) {
      const int from = row > last ? row : row + by <= last ? row + by : 0;
      if (changed(screen, row, 1, columns, from) == 0) continue;
      const int blankFrom = blankEnd(screen, row, columns);
      cells += costs_.moveToRow + changed(screen, row, 1, blankFrom - 1, from) +
               std::min(costs_.eraseRowEnd, changed(screen, row, blankFrom, columns, from));
    }
    return cells;
  };
  const int unmoved = cost(0, 0);
  const int inRegion = bottom < terminal_.rows ? cost(bottom, costs_.scroll) : unmoved;
  const int whole = cost(rows, costs_.scrollAll);
  const int last = whole < inRegion ? rows : bottom;
  if (std::min(whole, inRegion) >= unmoved ||
      !emitter.scroll(last == rows ? terminal_.rows : bottom, by)) {
    return;
  }
  const auto begin = shown_.begin();
  const auto rowCells = static_cast<std::ptrdiff_t>(gridColumns_);
  std::copy(begin + by * rowCells, begin + last * rowCells, begin);
  std::fill(begin + (last - by) * rowCells, begin + last * rowCells, Cell{});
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
