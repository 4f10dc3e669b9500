/*
 * Carries out writes on the cell grid: the public writers pass text to write, which runs a control
 * code's action from ControlActions or stores the byte through put, and then show the result. A
 * character that fills the bottom scrolling row as the last of its operation leaves the scroll
 * owed in scrollPending_. The next write that is not empty pays it first, while moveCursor or a
 * clearing drops it.
 */
#include "console/text_screen.h"

#include <algorithm>

namespace wheelbase {

// The ten control codes the writer carries out; every other code is shown as its glyph.
const std::array<TextScreen::ControlAction, 32> TextScreen::ControlActions = [] {
  std::array<ControlAction, 32> actions{};
  actions[7] = &TextScreen::tone;
  actions[9] = &TextScreen::tab;
  // Codes 10 and 13 both start a new row, so the pair moves down two.
  actions[10] = &TextScreen::carriageReturn;
  actions[11] = &TextScreen::home;
  actions[12] = &TextScreen::formFeed;
  actions[13] = &TextScreen::carriageReturn;
  actions[28] = &TextScreen::cursorRight;
  actions[29] = &TextScreen::cursorLeft;
  actions[30] = &TextScreen::cursorUp;
  actions[31] = &TextScreen::cursorDown;
  return actions;
}();

// Two rows at least, so that one is left to scroll above the last.
TextScreen::TextScreen(int columns, int rows, Display& display, RuntimeErrors& errors)
    : columns_(std::clamp(columns, 1, MaxColumns)),
      rows_(std::clamp(rows, 2, MaxRows)),
      display_(display),
      errors_(errors) {}

void TextScreen::clearScreen() {
  formFeed(false);  // what the control code 12 does
  display_.show(*this);
}

void TextScreen::newLine() {
  writeChars("\r");
}

void TextScreen::writeText(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // Text that fits a row but not the rest of this one starts on the next: at column 78 of 80, five
  // characters would reach column 82. Longer text begins where the cursor is and wraps in put.
  if (length >= 1 && length <= columns_ && cursor_.column + length - 1 > columns_) {
    write("\r");
  }
  write(text);
  display_.show(*this);
}

void TextScreen::writeChars(std::string_view text) {
  write(text);
  display_.show(*this);
}

void TextScreen::moveCursor(int row, int column) {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) {
    errors_.runtimeError(RuntimeErrorNumber::BadArgument, ErrorLocation::MoveCursor);
  }
  cursor_ = {row, column};
  scrollPending_ = false;
  display_.show(*this);
}

// No function-key legend is ever shown, so there is nothing to take away.
void TextScreen::legendOff() {
  display_.show(*this);
}

void TextScreen::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  display_.show(*this);
}

void TextScreen::write(std::string_view text) {
  if (text.empty()) return;
  if (scrollPending_) {
    scrollPending_ = false;
    scroll();
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so codes from 128 up fall outside the table instead of becoming negative indexes.
    const auto code = static_cast<std::uint8_t>(text[i]);
    const bool last = i + 1 == text.size();
    const ControlAction action = code < ControlActions.size() ? ControlActions[code] : nullptr;
    if (action != nullptr) {
      (this->*action)(last);
    } else {
      put(code, last);
    }
  }
}

// Puts a shown character at the cursor and advances; past the last column of the bottom of the
// scroll region the screen scrolls, or owes the scroll when nothing follows in this operation.
void TextScreen::put(std::uint8_t code, bool lastOfOperation) {
  cells_[index(cursor_.row, cursor_.column)] = {code, Cell::NormalAttribute};
  if (cursor_.column < columns_) {
    ++cursor_.column;
    return;
  }
  cursor_.column = 1;
  if (cursor_.row < scrollBottom()) {
    ++cursor_.row;
    return;
  }
  // This also holds for the last row: of 25, a filled row 25 stays as it is while rows 1 to 24
  // scroll.
  cursor_.row = scrollBottom();
  if (lastOfOperation) {
    scrollPending_ = true;
  } else {
    scroll();
  }
}

void TextScreen::scroll() {
  const auto rowCells = static_cast<std::size_t>(columns_);
  const auto first = cells_.begin();
  // With 80 columns and 25 rows, cells 80 to 1919 move to 0 to 1839, and 1840 to 1919 are blanked.
  // The target lies before the source, so copying forwards is right for the overlap.
  std::copy(first + static_cast<std::ptrdiff_t>(rowCells),
            first + static_cast<std::ptrdiff_t>(index(scrollBottom() + 1, 1)), first);
  std::fill_n(first + static_cast<std::ptrdiff_t>(index(scrollBottom(), 1)), rowCells, Cell{});
  cursor_ = {scrollBottom(), 1};
}

void TextScreen::blankCells() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
}

void TextScreen::tone(bool) {
  ++toneCount_;
}

void TextScreen::tab(bool lastOfOperation) {
  // Up to the next of columns 1, 9, 17 and so on: 4 blanks from column 5, 8 from column 1. They
  // overwrite what they pass, and only the last may leave a scroll owed.
  const int blanks = 8 - (cursor_.column - 1) % 8;
  for (int i = 1; i <= blanks; ++i) put(Cell::Blank, lastOfOperation && i == blanks);
}

void TextScreen::carriageReturn(bool) {
  cursor_.column = 1;
  if (cursor_.row < scrollBottom()) {
    ++cursor_.row;
  } else {
    scroll();
  }
}

void TextScreen::home(bool) {
  cursor_ = {1, 1};
}

void TextScreen::formFeed(bool) {
  blankCells();
  cursor_ = {1, 1};
  // clearScreen comes here without passing through write, so a scroll may still be owed and would
  // move the fresh screen.
  scrollPending_ = false;
  ++clearCount_;
}

// Wraps to the next row but never scrolls: at the end of the bottom scrolling row the cursor
// stays.
void TextScreen::cursorRight(bool) {
  if (cursor_.column < columns_) {
    ++cursor_.column;
  } else if (cursor_.row < scrollBottom()) {
    cursor_ = {cursor_.row + 1, 1};
  }
}

void TextScreen::cursorLeft(bool) {
  if (cursor_.column > 1) {
    --cursor_.column;
  } else if (cursor_.row > 1) {
    cursor_ = {cursor_.row - 1, columns_};
  }
}

void TextScreen::cursorUp(bool) {
  if (cursor_.row > 1) --cursor_.row;
}

void TextScreen::cursorDown(bool) {
  if (cursor_.row < scrollBottom()) ++cursor_.row;
}

}  // namespace wheelbase
