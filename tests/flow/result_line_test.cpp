/*
 * Runs ResultLine against a fake display and reads the screen back: the finished row at 80
 * columns, the error raised at 40.
 */
#include "flow/result_line.h"

#include <gtest/gtest.h>

#include "screen/runtime_error.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::rowText;
using testing::rowWith;

TEST(ResultLine, WritesRow18AndLeavesTheCursorOnRow19) {
  testing::CountingDisplay display;
  TextScreen screen{80, 25, display};
  const struct {
    float speed;
    // 20.25 is an exact tie in binary and must round up to 20.3, where half-to-even would give
    // 20.2; 39.973999 carries into 40.0.
    const char* number;
  } cases[] = {{20.25f, "20.3"}, {13.004019737f, "13.0"}, {39.973999f, "40.0"}};
  for (const auto& c : cases) {
    screen.clearScreen();
    // Starts away from row 18, so the row must come from show itself.
    screen.moveCursor(13, 1);
    ResultLine(screen).show(c.speed);
    const std::string row = rowText(screen, 18);
    EXPECT_EQ(row, rowWith(20, std::string("ESTIMATED Equivalent Speed =  ") + c.number + " mph"));
    EXPECT_EQ(row.substr(47, 2), "  ");  // columns 48 and 49
    EXPECT_EQ(row[53], ' ');             // column 54
    EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{19, 1}));
    EXPECT_EQ(rowText(screen, 19), std::string(80, ' '));
  }
}

TEST(ResultLine, On40ColumnsEndsWithError5AtTheMoveToColumn55) {
  testing::CountingDisplay display;
  TextScreen screen(40, 25, display);
  screen.moveCursor(13, 1);
  try {
    ResultLine(screen).show(20.25f);
    // Reached only if show returns; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), RuntimeErrorNumber::BadArgument);
    EXPECT_EQ(error.location(), ErrorLocation::MoveCursor);
  }
}

}  // namespace
}  // namespace wheelbase
