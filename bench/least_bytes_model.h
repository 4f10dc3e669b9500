#pragma once

#include <cstddef>
#include <vector>

namespace wheelbase::bench {

// What a terminal shows: its characters row by row, and where its cursor is.
struct TerminalPicture {
  std::vector<std::vector<char32_t>> cells;
  int cursorRow = 1;
  int cursorColumn = 1;
};

// The fewest bytes a VT renderer needs to turn one picture into the next: the glyphs that
// differ in UTF-8, the shortest cursor moves between them (a position, or a move down by line
// feeds or up, then along the row by a return, a backspace, a move to or by columns, or the
// cells in between written again), a row's end erased at once, everything after the last
// character erased at once, a full clear, or the rows scrolled first (above the last in a
// scroll region, or all of them by line feeds on the last row), whichever of these costs
// least, and the cursor brought to where it ends.
class LeastBytesModel {
 public:
  // The modes a renderer puts right before its first drawing.
  static constexpr std::size_t ModeReset = 29;

  static std::size_t bytes(const TerminalPicture& before, const TerminalPicture& after);

 private:
  struct Place {
    int row;
    int column;
  };
  // Drawing `after` over what the terminal shows, `shown`, the cursor starting at `from`.
  static std::size_t drawing(const std::vector<std::vector<char32_t>>& shown,
                             const TerminalPicture& after, Place from);
  static std::size_t move(Place from, Place to);
};

}  // namespace wheelbase::bench
