/*
 * Turns strings of character codes into cells, cursor moves, scrolls and clearings on a fixed
 * grid. The private helpers change only state; the public operations call the display afterwards,
 * so a written string reaches it as one finished step. A glyph that fills the region's last cell
 * at the end of an operation leaves a scroll owed: the next non-empty write carries it out first,
 * while a cursor move or a clearing cancels it.
 */
#include "screen/text_screen.h"

#include <algorithm>
#include <string>

#include "screen/runtime_error.h"

namespace wheelbase {

// At least two rows, so the scroll region, which leaves out the last row, is never empty.
TextScreen::TextScreen(int columns, int rows, Display& display)
    : columns_(std::clamp(columns, 1, MaxColumns)),
      rows_(std::clamp(rows, 2, MaxRows)),
      display_(display) {}

void TextScreen::clearScreen() {
  clearCells();
  display_.show(*this);
}

void TextScreen::newLine() {
  writeChars("\r");
}

void TextScreen::writeText(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // With 80 columns and the cursor at 75, six characters end at 80 and stay; seven would end at 81
  // and start a new row.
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
    throw RuntimeError(RuntimeErrorNumber::BadArgument, ErrorLocation::MoveCursor);
  }
  // Reached only for a valid place. An owed scroll left standing would pull the cursor back to the
  // region's bottom row at the next write.
  cursor_ = {row, column};
  scrollPending_ = false;
  display_.show(*this);
}

void TextScreen::advanceToColumn(int column) {
  const int current = cursor_.column;
  if (current == column) return;
  if (current > column) {
    newLine();
    writeChars(std::string(static_cast<std::size_t>(column - 1), ' '));
    return;
  }
  writeChars(std::string(static_cast<std::size_t>(column - current), ' '));
}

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
    const auto code = static_cast<std::uint8_t>(text[i]);
    const bool last = i + 1 == text.size();
    switch (code) {
      case Tone:
        ++toneCount_;
        break;
      case Tab:
        tab(last);
        break;
      case LineFeed:
      case CarriageReturn:
        nextRow();
        break;
      case Home:
        cursor_ = {1, 1};
        break;
      case FormFeed:
        clearCells();
        break;
      case CursorRight:
        cursorRight();
        break;
      case CursorLeft:
        cursorLeft();
        break;
      case CursorUp:
        if (cursor_.row > 1) --cursor_.row;
        break;
      case CursorDown:
        if (cursor_.row < scrollBottom()) ++cursor_.row;
        break;
      default:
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
  // Changes the row only when the cursor was on the last row: it returns to the region, which then
  // scrolls.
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
  // With 25 rows, rows 2 to 24 move to 1 to 23 and row 24 is blanked. Copying forwards is right
  // for this overlap, as the target lies before the source.
  std::copy(first + static_cast<std::ptrdiff_t>(rowCells),
            first + static_cast<std::ptrdiff_t>(index(scrollBottom() + 1, 1)), first);
  std::fill_n(first + static_cast<std::ptrdiff_t>(index(scrollBottom(), 1)), rowCells, Cell{});
  cursor_ = {scrollBottom(), 1};
  ++scrollCount_;
}

void TextScreen::clearCells() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
  cursor_ = {1, 1};
  scrollPending_ = false;
  ++clearCount_;
}

void TextScreen::nextRow() {
  cursor_.column = 1;
  if (cursor_.row < scrollBottom()) {
    ++cursor_.row;
  } else {
    scroll();
  }
}

void TextScreen::tab(bool lastOfOperation) {
  // From column 3 this is 6 blanks, ending at column 9; from column 9 it is 8.
  const int blanks = 8 - (cursor_.column - 1) % 8;
  for (int i = 1; i <= blanks; ++i) put(Cell::Blank, lastOfOperation && i == blanks);
}

void TextScreen::cursorRight() {
  if (cursor_.column < columns_) {
    ++cursor_.column;
  } else if (cursor_.row < scrollBottom()) {
    // At the region's last cell the cursor stays put, since moving right never scrolls.
    cursor_ = {cursor_.row + 1, 1};
  }
}

void TextScreen::cursorLeft() {
  if (cursor_.column > 1) {
    --cursor_.column;
  } else if (cursor_.row > 1) {
    cursor_ = {cursor_.row - 1, columns_};
  }
}

}  // namespace wheelbase
