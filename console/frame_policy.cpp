/*
 * Brings a terminal up to date with a text screen by comparing each cell with shown_, the record
 * of what was last emitted, and sending the differences. resize and invalidate declare that record
 * worthless, so the next render of a started screen clears and begins from blanks. While the
 * terminal is too small, render emits a notice once instead of cells, and handBack chooses its
 * ending by the same condition.
 */
#include "console/frame_policy.h"

#include <algorithm>

#include "console/too_small_notice.h"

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
  // Tones are counted, so three since the last render sound three times, even while the notice is
  // up.
  for (; toneCount_ < screen.toneCount(); ++toneCount_) emitter.tone();
  if (tooSmall()) {
    if (!noticeShown_) emitter.notice(TooSmallNotice::lines(needed_, terminal_));
    noticeShown_ = true;
    // The notice has written over the cells, so the first render that fits must clear and draw
    // afresh.
    shownKnown_ = false;
    clearCount_ = screen.clearCount();
    return;
  }
  // Until the first clearing no cell is drawn; only the cursor is placed.
  const bool started = screen.clearCount() > 0;
  if (started && (!shownKnown_ || noticeShown_ || screen.clearCount() != clearCount_ ||
                  screen.columns() != gridColumns_)) {
    emitter.clear();
    // Matches the cleared terminal, so blank cells with the normal attribute need no sending.
    shown_.fill(Cell{});
    gridColumns_ = screen.columns();
    shownKnown_ = true;
    noticeShown_ = false;
  }
  clearCount_ = screen.clearCount();

  const int rows = started ? std::min(screen.rows(), terminal_.rows) : 0;
  const int columns = std::min(screen.columns(), terminal_.columns);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell cell = screen.cell(row, column);
      Cell& shown = shown_[index({row, column})];
      if (cell == shown) continue;
      shown = cell;
      emitter.cell({row, column}, cell);
    }
  }
  emitter.cursor(onTerminal(screen.cursorPosition()), screen.cursorVisible());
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
    // With no screen, or when the run goes on, there is no final text to leave; the cursor just
    // goes to the start of the last row.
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
