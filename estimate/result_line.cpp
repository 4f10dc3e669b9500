/*
 * Writes the result row from left to right on the screen it is given: the label, blanks up to the
 * number, the number, then the unit.
 */
#include "estimate/result_line.h"

#include <string>

#include "estimate/number_picture.h"

namespace wheelbase {

void ResultLine::show(float estimatedSpeed) {
  screen_.moveCursor(Row, LabelColumn);
  screen_.writeText(Label);
  advanceToColumn(screen_, NumberColumn);
  screen_.writeText(NumberPicture::format(estimatedSpeed));
  screen_.newLine();
  // The line just ended, so the cursor must go back to the row for the unit.
  screen_.moveCursor(Row, UnitColumn);
  screen_.writeText(Unit);
  screen_.newLine();
}

void ResultLine::advanceToColumn(TextScreen& screen, int column) {
  const int current = screen.cursorPosition().column;
  if (current == column) return;
  if (current > column) {
    screen.newLine();
    screen.writeChars(std::string(static_cast<std::size_t>(column - 1), ' '));
    return;
  }
  screen.writeChars(std::string(static_cast<std::size_t>(column - current), ' '));
}

}  // namespace wheelbase
