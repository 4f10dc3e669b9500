/*
 * Prices a screen update in bytes without emitting anything. Redrawing in place, clearing first
 * and scrolling by each possible distance all become a starting grid plus a fixed cost, and one
 * shared row-by-row pass adds what is left to draw. That pass carries a simulated cursor, so a
 * move's price depends on where the last glyph or erase left it. Both pictures need the same
 * dimensions, as cells are indexed unchecked.
 */
#include "bench/least_bytes_model.h"

#include <algorithm>
#include <string>

#include "tests/support/vterm_screen.h"

namespace wheelbase::bench {
namespace {

constexpr std::size_t Clear = 4;          // ESC [ 2 J
constexpr std::size_t EraseRowEnd = 3;    // ESC [ K
constexpr std::size_t ResetRegion = 3;    // ESC [ r
constexpr int MostCellsWrittenAgain = 4;  // past this a move is never longer

std::size_t digits(int number) {
  return std::to_string(number).size();
}

std::size_t glyph(char32_t c) {
  return testing::utf8(c).size();
}

}  // namespace

std::size_t LeastBytesModel::move(Place from, Place to) {
  if (from.row == to.row && from.column == to.column) return 0;
  const std::size_t position =
      to.column == 1 ? 3 + digits(to.row) : 4 + digits(to.row) + digits(to.column);
  std::size_t best = position;
  const std::size_t toColumn = to.column == 1 ? 1 : 3 + digits(to.column);
  // From (12, 61) to (13, 1), a return and line feed take 2 bytes against 5 for a position.
  if (to.row == from.row + 1) best = std::min(best, 1 + toColumn);
  if (to.row == from.row) {
    const int gap = to.column - from.column;
    best = std::min(best, toColumn);
    if (gap == -1) best = 1;
    if (gap != 0) best = std::min(best, 3 + digits(gap < 0 ? -gap : gap));
  }
  return best;
}

std::size_t LeastBytesModel::drawing(const std::vector<std::vector<char32_t>>& shown,
                                     const TerminalPicture& after, Place from) {
  std::size_t total = 0;
  Place cursor = from;
  const int rows = static_cast<int>(after.cells.size());
  for (int row = 1; row <= rows; ++row) {
    const auto& want = after.cells[static_cast<std::size_t>(row - 1)];
    const auto& have = shown[static_cast<std::size_t>(row - 1)];
    const int columns = static_cast<int>(want.size());
    int blankFrom = columns;
    while (blankFrom >= 1 && want[static_cast<std::size_t>(blankFrom - 1)] == U' ') --blankFrom;
    // Now the first trailing blank, or `columns + 1` when the row ends in a glyph.
    ++blankFrom;
    int changedAtEnd = 0;
    for (int column = blankFrom; column <= columns; ++column) {
      if (have[static_cast<std::size_t>(column - 1)] != U' ') ++changedAtEnd;
    }
    // Four old glyphs cost 4 spaces against 3 bytes to erase; three are a tie, and spaces are
    // kept.
    const bool erase = static_cast<std::size_t>(changedAtEnd) > EraseRowEnd;
    const int last = erase ? blankFrom - 1 : columns;
    for (int column = 1; column <= last; ++column) {
      const auto at = static_cast<std::size_t>(column - 1);
      if (want[at] == have[at]) continue;
      std::size_t step = move(cursor, {row, column});
      const int gap = column - cursor.column;
      // The cells passed over already match `want`, so writing them again only advances the
      // cursor: two ASCII cells cost 2 bytes, a relative move 4.
      if (cursor.row == row && gap > 0 && gap <= MostCellsWrittenAgain) {
        std::size_t again = 0;
        for (int c = cursor.column; c < column; ++c) {
          again += glyph(want[static_cast<std::size_t>(c - 1)]);
        }
        step = std::min(step, again);
      }
      total += step + glyph(want[at]);
      // After the last column the cursor stays there, not one past it.
      cursor = {row, std::min(column + 1, columns)};
    }
    if (erase) {
      total += move(cursor, {row, blankFrom}) + EraseRowEnd;
      cursor = {row, blankFrom};
    }
  }
  return total + move(cursor, {after.cursorRow, after.cursorColumn});
}

std::size_t LeastBytesModel::bytes(const TerminalPicture& before, const TerminalPicture& after) {
  const Place from{before.cursorRow, before.cursorColumn};
  std::size_t best = drawing(before.cells, after, from);

  auto blank = before.cells;
  for (auto& row : blank) std::fill(row.begin(), row.end(), U' ');
  best = std::min(best, Clear + drawing(blank, after, {1, 1}));

  // The rows above the last moved up by `by` in a region that keeps the last row.
  const int bottom = static_cast<int>(before.cells.size()) - 1;
  for (int by = 1; by < bottom; ++by) {
    auto moved = before.cells;
    // The top `by` rows wrap round to the region's bottom, where scrolling leaves blanks, hence
    // the fill.
    std::rotate(moved.begin(), moved.begin() + by, moved.begin() + bottom);
    for (int row = bottom - by; row < bottom; ++row) {
      std::fill(moved[static_cast<std::size_t>(row)].begin(),
                moved[static_cast<std::size_t>(row)].end(), U' ');
    }
    // With 25 rows and `by` 1: 7 to set the region, 5 to reach row 24, 1 line feed and 3 to reset
    // make 16. Setting and resetting both home the cursor, hence the starts at (1, 1).
    const std::size_t scroll = 4 + digits(1) + digits(bottom) + move({1, 1}, {bottom, 1}) +
                               static_cast<std::size_t>(by) + ResetRegion;
    best = std::min(best, scroll + drawing(moved, after, {1, 1}));
  }
  return best;
}

}  // namespace wheelbase::bench
