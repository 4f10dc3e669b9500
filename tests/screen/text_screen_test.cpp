/*
 * Checks where TextScreen puts characters, where its cursor goes and when its rows scroll, mostly
 * on an 80 by 25 grid counted from 1. Rows 1 to 24 scroll while row 25 stays. Filling the last
 * cell of row 24 or 25 puts the cursor at row 24, column 1 and leaves a scroll owed: the next
 * write or new line carries it out, and moveCursor or clearScreen cancels it. writeText applies
 * the fit rule, which moves a text to the next row when it is too long for the rest of this one,
 * and writeChars does not. Two tables cover that rule and the control codes.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/runtime_error.h"
#include "tests/support/case_label.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::rowText;
using testing::rowWith;

// The screen is built with the display, so the display has to be declared first.
class TextScreenTest : public ::testing::Test {
 protected:
  testing::CountingDisplay display;
  TextScreen screen{80, 25, display};

  // Marks every row with its number so that scrolling shows which rows moved.
  void fillRows() {
    // The labels are short, so no row wraps and nothing scrolls. The cursor is left on row 25
    // after the last label, so tests that go on to write or start a new line place it first.
    for (int row = 1; row <= 25; ++row) {
      screen.moveCursor(row, 1);
      screen.writeChars("row " + std::to_string(row));
    }
  }
  ScreenPosition cursor() const { return screen.cursorPosition(); }
};

TEST_F(TextScreenTest, StartsBlankWithTheCursorHiddenAtTheTopLeft) {
  EXPECT_EQ(cursor(), (ScreenPosition{1, 1}));
  EXPECT_FALSE(screen.cursorVisible());
  // The far corner is checked because it shows that the blank fill, a space with attribute 7,
  // reaches the end of the grid.
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 7}));
}

// Row 25 is left alone by scrolling but not by a clear.
TEST_F(TextScreenTest, ClearScreenBlanksAllRowsIncludingRow25) {
  fillRows();
  screen.moveCursor(10, 30);
  screen.clearScreen();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowText(screen, row), std::string(80, ' ')) << row;
  EXPECT_EQ(screen.cell(25, 1).attribute, 7);
  EXPECT_EQ(cursor(), (ScreenPosition{1, 1}));
}

// One show for each of the five calls, however many characters a call writes.
TEST_F(TextScreenTest, EveryOperationShowsItselfOnTheDisplay) {
  const int before = display.shows;
  screen.writeText("abc");
  screen.newLine();
  screen.moveCursor(3, 3);
  screen.clearScreen();
  screen.setCursorVisible(true);
  EXPECT_EQ(display.shows - before, 5);
}

TEST_F(TextScreenTest, WritesWithAttribute7AndAdvances) {
  screen.moveCursor(3, 5);
  screen.writeChars("Hi");
  EXPECT_EQ(screen.cell(3, 5), (Cell{'H', 7}));
  EXPECT_EQ(screen.cell(3, 6), (Cell{'i', 7}));
  EXPECT_EQ(cursor(), (ScreenPosition{3, 7}));
}

// The cursor goes from column 40 to column 1 of the next row, and no row moves.
TEST_F(TextScreenTest, NewLineOnUpperRowsMovesDownAndChangesNoCell) {
  fillRows();
  screen.moveCursor(7, 40);
  screen.newLine();
  EXPECT_EQ(cursor(), (ScreenPosition{8, 1}));
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 1"));
  EXPECT_EQ(rowText(screen, 24), rowWith(1, "row 24"));
}

TEST_F(TextScreenTest, NewLineOnRow24Or25ScrollsRows1To24AndLeavesRow25) {
  for (const int startRow : {24, 25}) {
    SCOPED_TRACE(startRow);
    // Needed before the second pass: row 9 then holds the scrolled label row 10, and writing row 9
    // over it would leave row 90.
    screen.clearScreen();
    fillRows();
    screen.moveCursor(startRow, 10);
    screen.newLine();
    EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 2"));
    EXPECT_EQ(rowText(screen, 23), rowWith(1, "row 24"));
    EXPECT_EQ(rowText(screen, 24), std::string(80, ' '));
    EXPECT_EQ(rowText(screen, 25), rowWith(1, "row 25"));
    // A new line from row 25 also ends on row 24, so both starting rows give the same result.
    EXPECT_EQ(cursor(), (ScreenPosition{24, 1}));
  }
}

// The wrap happens as soon as column 80 is filled. The new line therefore starts from row 11 and
// leaves that row blank.
TEST_F(TextScreenTest, EightyCharactersFillTheRowAndWrapTheCursor) {
  screen.moveCursor(10, 1);
  screen.writeText(std::string(80, 'x'));
  EXPECT_EQ(cursor(), (ScreenPosition{11, 1}));
  screen.newLine();
  EXPECT_EQ(cursor(), (ScreenPosition{12, 1}));
  EXPECT_EQ(rowText(screen, 11), std::string(80, ' '));
}

TEST_F(TextScreenTest, TheLastCellOfRow24OwesAScrollUntilTheNextWrite) {
  fillRows();
  screen.moveCursor(24, 1);
  screen.writeText(std::string(80, 'x'));
  // The cursor already reads row 24, column 1, although the x characters still fill that row; the
  // scroll that makes room is put off.
  EXPECT_EQ(cursor(), (ScreenPosition{24, 1}));
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 1"));  // nothing scrolled yet

  // The owed scroll runs before the y is placed, so the x characters move up to row 23 instead of
  // losing their first cell.
  screen.writeChars("y");
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 2"));
  EXPECT_EQ(rowText(screen, 23), std::string(80, 'x'));
  EXPECT_EQ(rowText(screen, 24), rowWith(1, "y"));
  EXPECT_EQ(rowText(screen, 25), rowWith(1, "row 25"));
}

// The new line first carries out the owed scroll and then its own, so the x characters go from row
// 24 to 22 and row 1 shows the third label.
TEST_F(TextScreenTest, ANewLineAfterTheOwedScrollScrollsTwice) {
  fillRows();
  screen.moveCursor(24, 1);
  screen.writeText(std::string(80, 'x'));
  screen.newLine();
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 3"));
  EXPECT_EQ(rowText(screen, 22), std::string(80, 'x'));
  EXPECT_EQ(rowText(screen, 24), std::string(80, ' '));
  EXPECT_EQ(cursor(), (ScreenPosition{24, 1}));
}

TEST_F(TextScreenTest, TheLastCellOfRow25AlsoOwesAScrollAndGoesToRow24) {
  fillRows();
  screen.moveCursor(25, 80);
  screen.writeChars("z");
  EXPECT_EQ(cursor(), (ScreenPosition{24, 1}));
  EXPECT_EQ(screen.cell(25, 80).code, 'z');
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 1"));
  // Without that scroll the w would land on the old label and leave wow 24.
  screen.writeChars("w");  // the owed scroll comes first
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 2"));
  EXPECT_EQ(rowText(screen, 24), rowWith(1, "w"));
}

// The a and b fill columns 79 and 80. The c belongs to the same write, so the scroll is not left
// owing: ab moves to row 23 and c starts row 24.
TEST_F(TextScreenTest, WrappingPastRow24InsideOneWriteScrollsAtOnce) {
  fillRows();
  screen.moveCursor(24, 79);
  screen.writeChars("abc");
  EXPECT_EQ(rowText(screen, 23).substr(78, 2), "ab");
  EXPECT_EQ(rowText(screen, 24), rowWith(1, "c"));
  EXPECT_EQ(cursor(), (ScreenPosition{24, 2}));
}

// Runs once with a cursor move and once with a clear, each straight after the last cell of row 24
// is filled.
TEST_F(TextScreenTest, MoveCursorAndClearScreenCancelTheOwedScroll) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear);
    screen.clearScreen();
    fillRows();
    screen.moveCursor(24, 1);
    screen.writeChars(std::string(80, 'x'));
    if (clear) {
      screen.clearScreen();
    } else {
      screen.moveCursor(5, 5);
    }
    screen.writeChars("q");
    // After the clear the q is written at the top left. After the move it goes to row 5, and row 1
    // keeps its label, which a scroll would have changed to row 2.
    EXPECT_EQ(rowText(screen, 1).substr(0, 5), clear ? "q    " : "row 1");
  }
}

// Both write calls are tried with an empty text; neither may carry out the owed scroll or cancel
// it.
TEST_F(TextScreenTest, AnEmptyTextChangesNothingNotEvenAnOwedScroll) {
  fillRows();
  screen.moveCursor(24, 1);
  screen.writeChars(std::string(80, 'x'));
  screen.writeText("");
  screen.writeChars("");
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 1"));
  screen.writeChars("y");  // the scroll is still owed
  EXPECT_EQ(rowText(screen, 1), rowWith(1, "row 2"));
}

// Every case writes its text from row 5, column 60, where 21 cells are left. firstCell is where
// the first character must land.
struct FitCase {
  const char* name;
  int length;
  bool fitRule;  // writeText rather than writeChars
  ScreenPosition firstCell;
  ScreenPosition cursorAfter;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name << ": " << c.length << " characters by "
       << (c.fitRule ? "writeText" : "writeChars");
}

// The fixture already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FitRuleTest : public TextScreenTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRuleTest, PlacesTheText) {
  const FitCase& c = GetParam();
  screen.moveCursor(5, 60);
  const std::string text(static_cast<std::size_t>(c.length), 'a');
  if (c.fitRule) {
    screen.writeText(text);
  } else {
    screen.writeChars(text);
  }
  EXPECT_EQ(screen.cell(c.firstCell.row, c.firstCell.column).code, 'a');
  EXPECT_EQ(cursor(), c.cursorAfter);
  // A text moved to row 6 must leave nothing behind in the cells it skipped.
  if (c.firstCell.row == 6) {
    EXPECT_EQ(rowText(screen, 5), std::string(80, ' '));
  }
}

// Worked from the 21 cells left: 21 characters end exactly at column 80 and wrap; 100 put 79 on
// row 6, so the cursor is at column 80; 30 by writeChars put 9 there, so it is at column 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitRuleTest,
    ::testing::Values(
        // 30 characters do not fit the 21 cells left: the text starts the next row.
        FitCase{"TextTooLongForTheRestOfTheRow", 30, true, {6, 1}, {6, 31}},
        FitCase{"TextThatJustFits", 21, true, {5, 60}, {6, 1}},
        // Longer than a row: never moved, it wraps from the cursor.
        FitCase{"TextLongerThanARow", 100, true, {5, 60}, {6, 80}},
        FitCase{"CharsAreNeverMoved", 30, false, {5, 60}, {6, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextScreenTest, MoveCursorAcceptsTheWholeGridAndRefusesOutsideIt) {
  screen.moveCursor(25, 1);
  EXPECT_EQ(cursor(), (ScreenPosition{25, 1}));
  screen.moveCursor(1, 80);
  EXPECT_EQ(cursor(), (ScreenPosition{1, 80}));
  // The first four lie one step outside each edge of the grid: above, below, left and right.
  const ScreenPosition refused[] = {{0, 5}, {26, 5}, {5, 0}, {5, 81}, {-1, -1}};
  for (const ScreenPosition position : refused) {
    // Gives each try a known position, so the check after it shows that a refused move leaves the
    // cursor where it was.
    screen.moveCursor(12, 12);
    try {
      screen.moveCursor(position.row, position.column);
      ADD_FAILURE() << "accepted " << position.row << "," << position.column;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), RuntimeErrorNumber::BadArgument);
      EXPECT_EQ(error.location(), ErrorLocation::MoveCursor);
    }
    EXPECT_EQ(cursor(), (ScreenPosition{12, 12}));
  }
}

struct ControlCase {
  const char* name;
  ScreenPosition from;
  std::string text;
  ScreenPosition to;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
  *out << c.name << ": " << testing::quoted(c.text) << " from " << c.from.row << ","
       << c.from.column;
}

class ControlCodeTest : public TextScreenTest, public ::testing::WithParamInterface<ControlCase> {};

// The screen starts blank, so any glyph shown for a control code would turn up in the scan of all
// 25 rows. Blanks written by a tab do not show here.
TEST_P(ControlCodeTest, MovesTheCursorAndShowsNothing) {
  const ControlCase& c = GetParam();
  screen.moveCursor(c.from.row, c.from.column);
  screen.writeChars(c.text);
  EXPECT_EQ(cursor(), c.to);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(rowText(screen, row), std::string(80, ' ')) << row;
  }
}

// Tab stops are eight columns apart at 1, 9, 17 and so on; from column 73 the next would be 81,
// which becomes column 1 of the next row. Right and left cross row ends, but right stays put at
// column 80 of rows 24 and 25, and left at the top left corner. Down stops at row 24, so it does
// not step into row 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlCodeTest,
    ::testing::Values(ControlCase{"Tone", {5, 5}, "\a", {5, 5}},
                      ControlCase{"TabFromColumn1", {5, 1}, "\t", {5, 9}},
                      ControlCase{"TabFromColumn12", {5, 12}, "\t", {5, 17}},
                      ControlCase{"TabFromColumn73", {5, 73}, "\t", {6, 1}},
                      ControlCase{"TabFromColumn79", {5, 79}, "\t", {6, 1}},
                      ControlCase{"LineFeedIsNewLine", {5, 30}, "\n", {6, 1}},
                      ControlCase{"Home", {9, 30}, "\v", {1, 1}},
                      ControlCase{"CarriageReturn", {5, 30}, "\r", {6, 1}},
                      ControlCase{"RightOnARow", {5, 30}, "\x1c", {5, 31}},
                      ControlCase{"RightFromColumn80", {5, 80}, "\x1c", {6, 1}},
                      ControlCase{"RightStaysOnRow24", {24, 80}, "\x1c", {24, 80}},
                      ControlCase{"RightStaysOnRow25", {25, 80}, "\x1c", {25, 80}},
                      ControlCase{"LeftOnARow", {5, 30}, "\x1d", {5, 29}},
                      ControlCase{"LeftFromColumn1", {10, 1}, "\x1d", {9, 80}},
                      ControlCase{"LeftAtTheTopLeft", {1, 1}, "\x1d", {1, 1}},
                      ControlCase{"Up", {5, 30}, "\x1e", {4, 30}},
                      ControlCase{"UpOnRow1", {1, 30}, "\x1e", {1, 30}},
                      ControlCase{"Down", {5, 30}, "\x1f", {6, 30}},
                      ControlCase{"DownOnRow24", {24, 30}, "\x1f", {24, 30}},
                      ControlCase{"DownOnRow25", {25, 30}, "\x1f", {25, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two tones in one write count as two, so the display can tell how many there were and not just
// that one sounded.
TEST_F(TextScreenTest, ToneIsCountedForTheDisplay) {
  screen.writeChars("\a\a");
  EXPECT_EQ(screen.toneCount(), 2u);
}

// The tab from column 3 runs to column 9 and blanks columns 3 to 8, which held c to h; i and j are
// past the stop and stay.
TEST_F(TextScreenTest, TabWritesBlanksOverWhatWasThere) {
  screen.moveCursor(5, 1);
  screen.writeChars("abcdefghij");
  screen.moveCursor(5, 3);
  screen.writeChars("\t");
  EXPECT_EQ(rowText(screen, 5).substr(0, 10), "ab      ij");
}

// A form feed inside a text acts like clearScreen, row 25 and the cursor included.
TEST_F(TextScreenTest, FormFeedClearsTheScreen) {
  fillRows();
  screen.writeChars("\f");
  EXPECT_EQ(rowText(screen, 25), std::string(80, ' '));
  EXPECT_EQ(cursor(), (ScreenPosition{1, 1}));
}

TEST_F(TextScreenTest, OtherControlCodesShowAsGlyphs) {
  screen.moveCursor(3, 1);
  // Built from a list of characters because the first is zero, where a plain literal would end.
  const std::string codes = {0, 1, 6, 8, 14, 27};
  screen.writeChars(codes);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(screen.cell(3, static_cast<int>(i) + 1).code, static_cast<std::uint8_t>(codes[i]));
  }
  // Six codes take six cells, so each one, the zero included, moved the cursor by one column.
  EXPECT_EQ(cursor(), (ScreenPosition{3, 7}));
}

TEST_F(TextScreenTest, CursorVisibilityIsKeptAndWritingLeavesIt) {
  screen.setCursorVisible(true);
  screen.writeChars("abc");
  EXPECT_TRUE(screen.cursorVisible());
  screen.setCursorVisible(false);
  EXPECT_FALSE(screen.cursorVisible());
}

// From column 48 the cursor moves right on the same row, at column 50 it stays, and from column 60
// it has to go to the next row to reach 50.
TEST_F(TextScreenTest, AdvanceToColumnFromBelowAtAndBeyond) {
  screen.moveCursor(3, 48);
  screen.advanceToColumn(50);
  EXPECT_EQ(cursor(), (ScreenPosition{3, 50}));

  screen.writeChars("x");
  // Writing the x moved the cursor to column 51, so it is put back on the x to try the case where
  // the column is already reached.
  screen.moveCursor(3, 50);
  screen.advanceToColumn(50);
  EXPECT_EQ(cursor(), (ScreenPosition{3, 50}));
  EXPECT_EQ(screen.cell(3, 50).code, 'x');

  screen.moveCursor(3, 60);
  screen.advanceToColumn(50);
  EXPECT_EQ(cursor(), (ScreenPosition{4, 50}));
  // Going to the next row moves the cursor and writes nothing on it.
  EXPECT_EQ(rowText(screen, 4), std::string(80, ' '));
}

// The limits follow the width given to the constructor. From column 35 six characters fit up to
// column 40 and the other four start row 4. Column 55, valid on an 80 column screen, is refused
// and the cursor stays.
TEST(TextScreen40Columns, WrapsAfterColumn40AndRefusesColumn55) {
  testing::CountingDisplay display;
  TextScreen screen(40, 25, display);
  screen.moveCursor(3, 35);
  screen.writeChars("0123456789");
  EXPECT_EQ(rowText(screen, 3).substr(34), "012345");
  EXPECT_EQ(rowText(screen, 4).substr(0, 4), "6789");
  screen.moveCursor(18, 40);
  EXPECT_THROW(screen.moveCursor(18, 55), RuntimeError);
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{18, 40}));
}

}  // namespace
}  // namespace wheelbase
