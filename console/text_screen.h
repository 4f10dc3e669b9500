#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/report_screen.h"
#include "app/runtime_errors.h"
#include "console/cell.h"
#include "console/display.h"
#include "console/screen_position.h"

namespace wheelbase {

// The one character screen of the run: a grid of cells, the cursor, and the rules for the
// right edge and the bottom. Rows 1 to rows-1 scroll as a block; the last row never scrolls.
class TextScreen final : public ReportScreen {
 public:
  static constexpr int MaxColumns = 80;
  static constexpr int MaxRows = 25;

  // columns from 1 to 80, rows from 2 to 25.
  TextScreen(int columns, int rows, Display& display, RuntimeErrors& errors);

  void clearScreen();
  void newLine() override;
  void writeText(std::string_view text);
  void writeChars(std::string_view text) override;
  void moveCursor(int row, int column);
  void legendOff();
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }
  ScreenPosition cursorPosition() const { return cursor_; }

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Cell cell(int row, int column) const { return cells_[index(row, column)]; }
  bool scrollPending() const { return scrollPending_; }
  // Counters a display uses to learn of a clearing or a tone since it last looked.
  std::uint64_t clearCount() const { return clearCount_; }
  std::uint64_t toneCount() const { return toneCount_; }

 private:
  // A control code's action; told whether the code is the last of its write operation.
  using ControlAction = void (TextScreen::*)(bool lastOfOperation);
  static const std::array<ControlAction, 32> ControlActions;

  int scrollBottom() const { return rows_ - 1; }
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * columns_ + (column - 1));
  }
  void write(std::string_view text);
  void put(std::uint8_t code, bool lastOfOperation);
  void scroll();
  void blankCells();

  // The writer's control codes.
  void tone(bool lastOfOperation);
  void tab(bool lastOfOperation);
  void carriageReturn(bool lastOfOperation);
  void home(bool lastOfOperation);
  void formFeed(bool lastOfOperation);
  void cursorRight(bool lastOfOperation);
  void cursorLeft(bool lastOfOperation);
  void cursorUp(bool lastOfOperation);
  void cursorDown(bool lastOfOperation);

  std::array<Cell, MaxColumns * MaxRows> cells_{};
  int columns_;
  int rows_;
  ScreenPosition cursor_{};
  bool cursorVisible_ = false;
  bool scrollPending_ = false;
  std::uint64_t clearCount_ = 0;
  std::uint64_t toneCount_ = 0;
  Display& display_;
  RuntimeErrors& errors_;
};

}  // namespace wheelbase
