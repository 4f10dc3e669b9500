/*
 * Writes the result's three parts at fixed columns of one row.
 */
#include "flow/result_line.h"

#include "estimate/number_picture.h"
#include "flow/screen_texts.h"

namespace wheelbase {

void ResultLine::show(float estimatedSpeed) {
  screen_.moveCursor(Row, LabelColumn);
  screen_.writeText(ScreenTexts::ResultLabel);
  screen_.advanceToColumn(NumberColumn);
  screen_.writeText(NumberPicture::format(estimatedSpeed));
  screen_.newLine();
  // The newLine above has left the row, so the cursor returns for the unit.
  screen_.moveCursor(Row, UnitColumn);
  screen_.writeText(ScreenTexts::ResultUnit);
  screen_.newLine();
}

}  // namespace wheelbase
