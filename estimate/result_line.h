#pragma once

#include <string_view>

#include "console/text_screen.h"

namespace wheelbase {

// The result on row 18: the label from column 20, the speed in the picture "##.#" from
// column 50, the unit from column 55. Column 54 keeps its blank.
class ResultLine {
 public:
  static constexpr std::string_view Label = "ESTIMATED Equivalent Speed =";
  static constexpr std::string_view Unit = "mph";
  static constexpr int Row = 18;
  static constexpr int LabelColumn = 20;
  static constexpr int NumberColumn = 50;
  static constexpr int UnitColumn = 55;

  explicit ResultLine(TextScreen& screen) : screen_(screen) {}

  // Leaves the cursor at column 1 of row 19.
  void show(float estimatedSpeed);

  // Brings the cursor to `column` with blanks, on the next row when it is already past it.
  static void advanceToColumn(TextScreen& screen, int column);

 private:
  TextScreen& screen_;
};

}  // namespace wheelbase
