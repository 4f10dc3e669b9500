#pragma once

#include "screen/text_screen.h"

namespace wheelbase {

// The result on row 18: the label from column 20, the speed in the picture "##.#" from
// column 50, the unit from column 55. Column 54 keeps its blank.
class ResultLine {
 public:
  static constexpr int Row = 18;
  static constexpr int LabelColumn = 20;
  static constexpr int NumberColumn = 50;
  static constexpr int UnitColumn = 55;

  explicit ResultLine(TextScreen& screen) : screen_(screen) {}

  // Leaves the cursor at column 1 of row 19.
  void show(float estimatedSpeed);

 private:
  TextScreen& screen_;
};

}  // namespace wheelbase
