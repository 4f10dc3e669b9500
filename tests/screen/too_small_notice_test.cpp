/*
 * Checks the lines the notice gives for a terminal measured against a needed size of 24 rows by 80
 * columns. One test pins the exact wording and wrapping for seven sizes; the other sweeps a grid
 * of sizes and checks only that the lines fit and carry both sizes.
 */
#include "screen/too_small_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wheelbase {
namespace {

// Rows come first here, while the notice's text puts columns first, so {24, 80} reads as "80 x
// 24".
constexpr ScreenSize Needed{24, 80};

TEST(TooSmallNotice, TheLongestWordingThatFitsWrappedAtWords) {
  const struct {
    ScreenSize terminal;
    std::vector<std::string> lines;
  } cases[] = {
      {{20, 70}, {"wheelbase-speed needs a terminal of 80 x 24; this one is 70 x 20."}},
      {{25, 66}, {"wheelbase-speed needs a terminal of 80 x 24; this one is 66 x 25."}},
      {{25, 40}, {"wheelbase-speed needs a terminal of", "80 x 24; this one is 40 x 25."}},
      {{10, 20}, {"wheelbase-speed", "needs a terminal of", "80 x 24; this one is", "20 x 10."}},
      {{4, 12}, {"Needs a", "terminal of", "80x24; this", "one is 12x4."}},
      {{3, 10}, {"Needs", "80x24, has", "10x3."}},
      {{2, 5}, {"80x24", ">5x2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.terminal.columns) + " x " + std::to_string(c.terminal.rows));
    EXPECT_EQ(TooSmallNotice::lines(Needed, c.terminal), c.lines);
  }
}

// At every size the notice fits, and names both sizes wherever there are cells enough.
TEST(TooSmallNotice, FitsEveryTerminalAndNamesBothSizes) {
  // The sweep runs past the needed size both ways, so terminals that are large enough are covered
  // too.
  for (int rows = 1; rows <= 30; ++rows) {
    for (int columns = 1; columns <= 100; ++columns) {
      const auto lines = TooSmallNotice::lines(Needed, {rows, columns});
      ASSERT_LE(lines.size(), static_cast<std::size_t>(rows)) << columns << " x " << rows;
      std::string text;
      for (const std::string& line : lines) {
        ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << columns << " x " << rows;
        text += line;
      }
      // With lines joined and blanks gone, "80 x 24" and "80x24" look alike, even when wrapped
      // between words.
      std::erase(text, ' ');
      // Below 16 cells only the fit is checked: 5 x 2 has 10 cells and stops here.
      if (rows * columns < 16) continue;
      EXPECT_NE(text.find("80x24"), std::string::npos) << columns << " x " << rows;
      const std::string have = std::to_string(columns) + "x" + std::to_string(rows);
      EXPECT_NE(text.find(have), std::string::npos) << columns << " x " << rows;
    }
  }
}

}  // namespace
}  // namespace wheelbase
