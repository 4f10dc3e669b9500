#include "bench/least_bytes_model.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/support/vterm_screen.h"

namespace wheelbase::bench {
namespace {

constexpr std::size_t Clear = 4;          // ESC [ 2 J
constexpr std::size_t EraseRowEnd = 3;    // ESC [ K
constexpr std::size_t EraseBelow = 3;     // ESC [ J
constexpr std::size_t ResetRegion = 3;    // ESC [ r
constexpr int MostCellsWrittenAgain = 4;  // past this a move is never longer

std::size_t digits(int number) {
  return std::to_string(number).size();
}

std::size_t glyph(char32_t c) {
  return testing::utf8(c).size();
}

// Down by line feeds or ESC [ n B, keeping the column; up by ESC [ n A.
std::size_t vertical(int down) {
  if (down > 0) return std::min(static_cast<std::size_t>(down), 3 + digits(down));
  if (down < 0) return 3 + digits(-down);
  return 0;
}

}  // namespace

std::size_t LeastBytesModel::move(Place from, Place to) {
  if (from.row == to.row && from.column == to.column) return 0;
  const std::size_t position =
      to.column == 1 ? 3 + digits(to.row) : 4 + digits(to.row) + digits(to.column);
  const int gap = to.column - from.column;
  std::size_t along = 0;  // on the target row: CR, BS, to a column or by columns
  if (to.column == 1 || gap == -1) {
    along = gap == 0 ? 0 : 1;
  } else if (gap != 0) {
    along = 3 + std::min(digits(to.column), digits(gap < 0 ? -gap : gap));
  }
  return std::min(position, vertical(to.row - from.row) + along);
}

std::size_t LeastBytesModel::drawing(const std::vector<std::vector<char32_t>>& shown,
                                     const TerminalPicture& after, Place from) {
  std::size_t total = 0;
  Place cursor = from;
  const Place end{after.cursorRow, after.cursorColumn};
  const int rows = static_cast<int>(after.cells.size());
  // The cells of a row up to `last` that differ, each reached by the shortest move or by the
  // cells before it written again.
  const auto drawRow = [&](int row, int last, std::size_t& bytes, Place& at) {
    const auto& want = after.cells[static_cast<std::size_t>(row - 1)];
    const auto& have = shown[static_cast<std::size_t>(row - 1)];
    const int columns = static_cast<int>(want.size());
    for (int column = 1; column <= last; ++column) {
      const auto index = static_cast<std::size_t>(column - 1);
      if (want[index] == have[index]) continue;
      std::size_t step = move(at, {row, column});
      const int gap = column - at.column;
      if (at.row == row && gap > 0 && gap <= MostCellsWrittenAgain) {
        std::size_t again = 0;
        for (int c = at.column; c < column; ++c) {
          again += glyph(want[static_cast<std::size_t>(c - 1)]);
        }
        step = std::min(step, again);
      }
      bytes += step + glyph(want[index]);
      at = {row, std::min(column + 1, columns)};
    }
  };
  // Where the blanks that end each row of `after` begin, and the last row with a character.
  std::vector<int> blankFrom;
  int lastRow = 0;
  for (int row = 1; row <= rows; ++row) {
    const auto& want = after.cells[static_cast<std::size_t>(row - 1)];
    int column = static_cast<int>(want.size());
    while (column >= 1 && want[static_cast<std::size_t>(column - 1)] == U' ') --column;
    blankFrom.push_back(column + 1);
    if (column > 0) lastRow = row;
  }

  std::size_t best = SIZE_MAX;
  for (int row = 1; row <= rows; ++row) {
    const auto& want = after.cells[static_cast<std::size_t>(row - 1)];
    const auto& have = shown[static_cast<std::size_t>(row - 1)];
    const int columns = static_cast<int>(want.size());
    const int blank = blankFrom[static_cast<std::size_t>(row - 1)];
    // Or this row's characters, and everything after them erased at once.
    if (row >= lastRow && blank <= columns) {
      std::size_t bytes = total;
      Place at = cursor;
      drawRow(row, blank - 1, bytes, at);
      bytes += move(at, {row, blank}) + EraseBelow + move({row, blank}, end);
      best = std::min(best, bytes);
    }
    int changedAtEnd = 0;
    for (int column = blank; column <= columns; ++column) {
      if (have[static_cast<std::size_t>(column - 1)] != U' ') ++changedAtEnd;
    }
    const bool erase = static_cast<std::size_t>(changedAtEnd) > EraseRowEnd;
    drawRow(row, erase ? blank - 1 : columns, total, cursor);
    if (erase) {
      total += move(cursor, {row, blank}) + EraseRowEnd;
      cursor = {row, blank};
    }
  }
  return std::min(best, total + move(cursor, end));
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
    std::rotate(moved.begin(), moved.begin() + by, moved.begin() + bottom);
    for (int row = bottom - by; row < bottom; ++row) {
      std::fill(moved[static_cast<std::size_t>(row)].begin(),
                moved[static_cast<std::size_t>(row)].end(), U' ');
    }
    const std::size_t scroll = 4 + digits(1) + digits(bottom) + move({1, 1}, {bottom, 1}) +
                               static_cast<std::size_t>(by) + ResetRegion;
    best = std::min(best, scroll + drawing(moved, after, {1, 1}));
  }
  // All rows moved up by `by` with line feeds on the last row, the cursor taken down to it in
  // its column.
  const int last = static_cast<int>(before.cells.size());
  for (int by = 1; by < last; ++by) {
    auto moved = before.cells;
    std::rotate(moved.begin(), moved.begin() + by, moved.end());
    for (int row = last - by; row < last; ++row) {
      std::fill(moved[static_cast<std::size_t>(row)].begin(),
                moved[static_cast<std::size_t>(row)].end(), U' ');
    }
    const std::size_t scroll = vertical(last - from.row) + static_cast<std::size_t>(by);
    best = std::min(best, scroll + drawing(moved, after, {last, from.column}));
  }
  return best;
}

}  // namespace wheelbase::bench
