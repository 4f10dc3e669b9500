#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screen/text_screen.h"

namespace wheelbase {

// What a terminal's steps cost it beside the cells they spare, counted as cells drawn: a full
// clear, the erasing of a row's end, a move of its rows that keeps the rows below, the erasing
// of everything from a cell on, a move of all its rows, and the cursor's move to a row drawn.
// Each emitter states its own, in its terminal's terms; the frame policy takes a step only
// where it costs less than it spares.
struct FrameCosts {
  int clear;
  int eraseRowEnd;
  int scroll;
  int eraseBelow;
  int scrollAll;
  int moveToRow;
};

// What a terminal is told, step by step, to show a frame the frame policy decided; each
// platform says it in its own terms (VT bytes, console rectangles). Places are on the
// terminal, counted from 1 at its top left.
class FrameEmitter {
 public:
  virtual void tone() = 0;
  // Every cell of the terminal blank.
  virtual void clear() = 0;
  // The terminal blank but for these rows from the top, the cursor hidden.
  virtual void notice(const std::vector<std::string>& lines) = 0;
  // The terminal's rows 1 to `bottom` moved up by `rows`, blank rows coming in at `bottom`,
  // the rows below it staying (`bottom` is the terminal's last row when the whole terminal
  // moves); false when this terminal does not move its rows, and the cells are then drawn one
  // by one.
  virtual bool scroll(int bottom, int rows) = 0;
  // The cells from `from` to the end of its row blank on the terminal.
  virtual void eraseRowEnd(ScreenPosition from) = 0;
  // The cells from `from` to the end of its row, and every row below it, blank on the terminal.
  virtual void eraseBelow(ScreenPosition from) = 0;
  // A cell that differs from what the terminal shows; cells come row by row, left to right.
  virtual void cell(ScreenPosition at, Cell cell) = 0;
  // The end of an update that shows the screen: the cursor where it stands, shown or not.
  virtual void cursor(ScreenPosition at, bool visible) = 0;
  // At the end of the run in place of the notice: the screen's text as lines of code page
  // 437 codes from the top, the cursor shown on the row below them.
  virtual void finalText(const std::vector<std::string>& lines) = 0;
  // The cursor handed back, shown: at `at`, or at the start of the row below it when
  // `rowBelow`; where it is when nothing was ever drawn (`at` empty).
  virtual void handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) = 0;

 protected:
  ~FrameEmitter() = default;
};

}  // namespace wheelbase
