#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/platform.h"

namespace wheelbase {

// A place on the screen, counted from 1 at the top left.
struct ScreenPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const ScreenPosition&, const ScreenPosition&) = default;
};

// A number of rows and columns: of the grid, or of a terminal.
struct ScreenSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// One character cell: a code page 437 character code and its display attribute.
struct Cell {
  static constexpr std::uint8_t Blank = 0x20;
  static constexpr std::uint8_t NormalAttribute = 7;  // light grey on black

  std::uint8_t code = Blank;
  std::uint8_t attribute = NormalAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The one character screen of the run: a grid of cells, the cursor, and the rules for the
// right edge and the bottom. Rows 1 to rows-1 scroll as a block; the last row never scrolls.
// It starts blank, the cursor hidden at the top left; the terminal keeps what it showed until
// the first clearing.
class TextScreen final {
 public:
  static constexpr int MaxColumns = 80;
  static constexpr int MaxRows = 25;

  // The codes the writer carries out instead of showing them; every other code is a glyph.
  enum ControlCode : std::uint8_t {
    Tone = 7,
    Tab = 9,
    LineFeed = 10,
    Home = 11,
    FormFeed = 12,
    CarriageReturn = 13,
    CursorRight = 28,
    CursorLeft = 29,
    CursorUp = 30,
    CursorDown = 31,
  };

  // columns from 1 to 80, rows from 2 to 25.
  TextScreen(int columns, int rows, Display& display);

  void clearScreen();
  void newLine();
  // The two ways of writing differ only in the fit rule: writeText first ends the line when a
  // text that fits in a row does not fit in what is left of this one, so a fixed text is
  // never broken across rows; writeChars writes from the cursor whatever comes (the prompt,
  // the echo of typed keys, blanks up to a column, the error report).
  void writeText(std::string_view text);
  void writeChars(std::string_view text);
  // Run-time error 5 when the place is outside the grid; the cursor then stays.
  void moveCursor(int row, int column);
  // Brings the cursor to `column` with blanks, on the next row when it is already past it.
  void advanceToColumn(int column);
  // The PC's function-key legend on the last row is switched off; this screen never shows
  // one, so nothing changes, but the display is told of it as of every operation.
  void legendOff();
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  ScreenPosition cursorPosition() const { return cursor_; }

  ScreenSize size() const { return {rows_, columns_}; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Cell cell(int row, int column) const { return cells_[index(row, column)]; }
  // Counters a display uses to learn of a clearing, a scroll of rows 1 to rows-1 by one row,
  // or a tone since it last looked.
  std::uint64_t clearCount() const { return clearCount_; }
  std::uint64_t scrollCount() const { return scrollCount_; }
  std::uint64_t toneCount() const { return toneCount_; }

 private:
  int scrollBottom() const { return rows_ - 1; }
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * columns_ + (column - 1));
  }
  void write(std::string_view text);
  void put(std::uint8_t code, bool lastOfOperation);
  void scroll();
  void clearCells();
  void nextRow();
  void tab(bool lastOfOperation);
  void cursorRight();
  void cursorLeft();

  std::array<Cell, MaxColumns * MaxRows> cells_{};
  int columns_;
  int rows_;
  ScreenPosition cursor_{};
  bool cursorVisible_ = false;
  bool scrollPending_ = false;
  std::uint64_t clearCount_ = 0;
  std::uint64_t scrollCount_ = 0;
  std::uint64_t toneCount_ = 0;
  Display& display_;
};

}  // namespace wheelbase
