/*
 * Checks, step by step, what FramePolicy sends to a terminal as a TextScreen changes. Each screen
 * operation calls PolicyDisplay::show, which renders the screen through the policy into a
 * RecordingEmitter, and the test compares the lines recorded there. The policy remembers what the
 * terminal shows and sends differences, so the steps depend on everything drawn before. Tests
 * therefore take, and so drop, the steps of their set-up before the operation they examine.
 */
#include "screen/frame_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace wheelbase {
namespace {

// Rows first, then columns. The screens below have 25 rows, one more than needed, so a 24-row
// terminal still gets the screen and not the notice.
constexpr ScreenSize Needed{24, 80};

// An emitter that writes down each step as a line, cells as "row,column=c".
class RecordingEmitter final : public FrameEmitter {
 public:
  // A VT terminal's, which the cases below are made for.
  static constexpr FrameCosts Costs{4, 3, 16, 3, 3, 2};

  void tone() override { steps.push_back("tone"); }
  void clear() override { steps.push_back("clear"); }
  // The result tells the policy whether the rows moved. After false it must draw the change as
  // cells, and no step is recorded.
  bool scroll(int bottom, int rows) override {
    if (scrolls)
      steps.push_back("scroll " + std::to_string(bottom) + " by " + std::to_string(rows));
    return scrolls;
  }
  void eraseRowEnd(ScreenPosition from) override { steps.push_back("erase " + place(from)); }
  void eraseBelow(ScreenPosition from) override { steps.push_back("erase below " + place(from)); }
  void notice(const std::vector<std::string>& lines) override {
    steps.push_back("notice " + std::to_string(lines.size()));
  }
  // The code is written as a plain character, so the tests keep to ASCII text; a blanked cell
  // reads "12,61= ". The '=' marks a drawn cell, and tests search for it.
  void cell(ScreenPosition at, Cell cell) override {
    steps.push_back(std::to_string(at.row) + "," + std::to_string(at.column) + "=" +
                    static_cast<char>(cell.code));
  }
  void cursor(ScreenPosition at, bool visible) override {
    steps.push_back("cursor " + place(at) + (visible ? " shown" : " hidden"));
  }
  // Each line has a '|' before it, so an empty first line shows as "final||".
  void finalText(const std::vector<std::string>& lines) override {
    std::string text = "final";
    for (const std::string& line : lines) text += "|" + line;
    steps.push_back(text);
  }
  void handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) override {
    steps.push_back("back " + (at ? place(*at) : "where it is") + (rowBelow ? " below" : ""));
  }

  // The steps since the last call.
  std::vector<std::string> take() { return std::exchange(steps, {}); }

  std::vector<std::string> steps;
  bool scrolls = true;  // whether this terminal moves its rows

 private:
  static std::string place(ScreenPosition at) {
    return std::to_string(at.row) + "," + std::to_string(at.column);
  }
};

// The text screen's display: every operation's frame through the policy into the recorder.
class PolicyDisplay final : public Display {
 public:
  // The size is set here, before a TextScreen can show anything through this display.
  explicit PolicyDisplay(ScreenSize terminal) { policy.resize(terminal); }
  void show(const TextScreen& screen) override {
    if (!holding) policy.render(screen, emitter);  // else drawn with one frame later
  }

  FramePolicy policy{Needed, RecordingEmitter::Costs};
  RecordingEmitter emitter;
  // While this is true the screen changes but nothing is sent, so the next show draws several
  // operations as one frame.
  bool holding = false;
};

using Steps = std::vector<std::string>;

// A screen on a terminal of its own size. ScreenSize takes rows first and TextScreen columns
// first; the display is declared first because the screen draws through it.
class FramePolicyTest : public ::testing::Test {
 protected:
  PolicyDisplay display{{25, 80}};
  TextScreen screen{80, 25, display};
};

TEST_F(FramePolicyTest, NothingIsDrawnBeforeTheFirstClearingButTheCursorIsHidden) {
  screen.legendOff();
  EXPECT_EQ(display.emitter.take(), (Steps{"cursor 1,1 hidden"}));
}

TEST_F(FramePolicyTest, TheFirstClearingClearsTheTerminalThenOnlyChangedCellsAreSent) {
  screen.clearScreen();
  EXPECT_EQ(display.emitter.take(), (Steps{"clear", "cursor 1,1 hidden"}));
  screen.moveCursor(12, 61);
  screen.setCursorVisible(true);
  screen.writeChars("ab");
  // Three operations make three frames: the move, the cursor shown, then both letters with one
  // cursor step after them.
  EXPECT_EQ(display.emitter.take(), (Steps{"cursor 12,61 hidden", "cursor 12,61 shown", "12,61=a",
                                           "12,62=b", "cursor 12,63 shown"}));
  screen.moveCursor(12, 61);
  screen.writeChars("ab");  // the same text in the same cells
  // Cursor steps may still come; only drawn cells are ruled out.
  for (const std::string& step : display.emitter.take())
    EXPECT_EQ(step.find('='), std::string::npos) << step;

  screen.clearScreen();  // two cells to blank cost less than clearing
  EXPECT_EQ(display.emitter.take(), (Steps{"12,61= ", "12,62= ", "cursor 1,1 shown"}));
}

// A clearing after the first is every cell blank: the terminal gets whichever is cheaper of
// blanking what it shows (a row's end erased at once) and a full clear.
TEST(FramePolicy, AClearingIsDrawnAsTheDifferenceOrAFullClearWhicheverIsCheaper) {
  // Three blanks are cheapest sent as cells, thirty as one erased row end, and with two such rows
  // a single clear beats an erase for each.
  struct Case {
    const char* name;
    int rows;    // rows of text from row 1
    int length;  // characters of each
    Steps expected;
  };
  const Case cases[] = {
      {"a short row", 1, 3, {"1,1= ", "1,2= ", "1,3= ", "cursor 1,1 hidden"}},
      {"a long row", 1, 30, {"erase 1,1", "cursor 1,1 hidden"}},
      {"two long rows", 2, 30, {"clear", "cursor 1,1 hidden"}},
      {"a full screen", 24, 80, {"clear", "cursor 1,1 hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolicyDisplay display{{25, 80}};
    TextScreen screen{80, 25, display};
    screen.clearScreen();
    for (int row = 1; row <= c.rows; ++row) {
      screen.moveCursor(row, 1);
      screen.writeChars(std::string(static_cast<std::size_t>(c.length), 'w'));
    }
    // Drops the steps that drew the text, leaving those of the second clearing.
    display.emitter.take();
    screen.clearScreen();
    EXPECT_EQ(display.emitter.take(), c.expected);
  }
}

TEST_F(FramePolicyTest, EveryToneIsSentOnceAlsoBehindTheNotice) {
  screen.clearScreen();
  screen.writeChars("\a\a");
  screen.writeChars("x");
  // Fewer rows and columns than needed, so the last tone arrives while the notice stands in for
  // the screen.
  display.policy.resize({20, 70});
  screen.writeChars("\a");
  int tones = 0;
  for (const std::string& step : display.emitter.take()) tones += step == "tone";
  // Two tones before the notice and one behind it. A tone repeated by the frame of "x" would give
  // more, one lost behind the notice fewer.
  EXPECT_EQ(tones, 3);
}

TEST_F(FramePolicyTest, ATooSmallTerminalGetsTheNoticeOnceThenTheWholeScreenComesBack) {
  screen.clearScreen();
  screen.writeText("Hi");
  display.emitter.take();
  display.policy.resize({20, 70});
  screen.writeText("!");
  screen.moveCursor(13, 1);
  // Two operations, one notice: neither the second frame nor the cursor's move sends anything
  // more.
  EXPECT_EQ(display.emitter.take(), (Steps{"notice 1"}));
  EXPECT_TRUE(display.policy.noticeShown());

  display.policy.resize({25, 80});
  // Resizing sends nothing by itself; this frame does. The "!" written behind the notice appears
  // because cells come from the screen, and the clear removes the notice.
  display.show(screen);
  EXPECT_EQ(display.emitter.take(),
            (Steps{"clear", "1,1=H", "1,2=i", "1,3=!", "cursor 13,1 hidden"}));
}

TEST_F(FramePolicyTest, AfterTheTerminalWasGivenBackEverythingIsDrawnAgain) {
  screen.clearScreen();
  screen.writeText("Hi");
  display.emitter.take();
  // Without this the policy would take the terminal to show "Hi" still, and the next frame would
  // send no cells.
  display.policy.invalidate();
  display.show(screen);
  EXPECT_EQ(display.emitter.take(), (Steps{"clear", "1,1=H", "1,2=i", "cursor 1,3 hidden"}));
}

// When the screen scrolls, a terminal that moves its rows is told to, and only what still
// differs is drawn; a terminal that does not, or a scroll that spares nothing, gets cells.
TEST(FramePolicy, AScrollMovesTheTerminalsRowsWhereThatSparesCells) {
  // terminalScrolls is what the emitter answers, scrolled what the test expects. With text in row
  // 1 only, erasing that row is the whole change, so no scroll is expected even of a terminal able
  // to do it.
  struct Case {
    const char* name;
    int textRows;  // rows from the top with text
    bool terminalScrolls;
    bool scrolled;
  };
  const Case cases[] = {
      {"a full screen", 24, true, true},
      {"a terminal that does not move rows", 24, false, false},
      {"one row of text only", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolicyDisplay display{{25, 80}};
    display.emitter.scrolls = c.terminalScrolls;
    TextScreen screen{80, 25, display};
    screen.clearScreen();
    for (int row = 1; row <= c.textRows; ++row) {
      screen.moveCursor(row, 1);
      screen.writeChars("row " + std::to_string(row) + " of the text");
    }
    // Row 25 lies below the rows that scroll and must keep its text. The cursor then returns to
    // row 24, where a new line scrolls the rows above it.
    screen.moveCursor(25, 1);
    screen.writeChars("row 25 stays");
    screen.moveCursor(24, 1);
    display.emitter.take();
    // Each new line is a frame of its own, so two scrolls by 1 are expected, not one by 2.
    screen.newLine();
    screen.newLine();
    const Steps steps = display.emitter.take();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "scroll 24 by 1"), c.scrolled ? 2 : 0)
        << ::testing::PrintToString(steps);
    if (c.scrolled) {  // the rows moved: nothing is left to draw
      EXPECT_EQ(std::count_if(
                    steps.begin(), steps.end(),
                    [](const std::string& step) { return step.find('=') != std::string::npos; }),
                0)
          << ::testing::PrintToString(steps);
    }
    // Whichever way was chosen, the policy's record of the terminal must match the screen in all
    // 2000 cells; a wrong record would spoil later differences.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(display.policy.shown({row, column}), screen.cell(row, column))
            << row << "," << column;
      }
    }
  }
}

// Below the screen's last character, the rows the terminal still shows are erased with one
// step from their first cell that is not blank, when erasing their ends would cost more.
TEST_F(FramePolicyTest, TheRowsBelowTheLastCharacterAreErasedAtOnceWhereThatCostsLess) {
  // Rows 14, 18 and 22 together go with one erase from 14,1, the first cell to blank; row 14 alone
  // is cheaper as a row's end.
  struct Case {
    const char* name;
    std::vector<int> rowsBelow;  // rows with text below row 12 before the clearing
    Steps erasing;
  };
  const Case cases[] = {
      {"several rows", {14, 18, 22}, {"erase below 14,1"}},
      {"a row's end only", {14}, {"erase 14,1"}},
      {"nothing below", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen.clearScreen();
    screen.moveCursor(12, 1);
    screen.writeText("the entry's row");
    for (const int row : c.rowsBelow) {
      screen.moveCursor(row, 1);
      screen.writeText("text below");
    }
    display.emitter.take();
    // Clearing and rewriting row 12 become one frame here. Drawn singly, the clearing would blank
    // row 12 as well, and the steps would not show the erasing of the rows below alone.
    display.holding = true;
    screen.clearScreen();
    screen.moveCursor(12, 1);
    screen.writeText("the entry's row");
    display.holding = false;
    display.show(screen);
    Steps steps = display.emitter.take();
    // Keeps the steps that begin with "erase", both kinds; the cell check below covers what this
    // filter drops.
    std::erase_if(steps, [](const std::string& step) { return step.rfind("erase", 0) != 0; });
    EXPECT_EQ(steps, c.erasing);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(display.policy.shown({row, column}), screen.cell(row, column))
            << row << "," << column;
      }
    }
  }
}

TEST(FramePolicy, An80By24TerminalGetsRows1To24AndTheCursorStaysOnIt) {
  PolicyDisplay display({24, 80});
  TextScreen screen(80, 25, display);
  screen.clearScreen();
  screen.moveCursor(24, 1);
  screen.writeChars("b");
  // Row 25 has no place on this terminal. Its "n" is not sent, and the cursor, at 25,2 after it,
  // is held to the last row with its column kept: 24,2.
  screen.moveCursor(25, 1);
  screen.writeChars("n");
  screen.setCursorVisible(true);
  const Steps steps = display.emitter.take();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "24,1=b"), steps.end());
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "25,1=n"), steps.end());
  EXPECT_EQ(steps.back(), "cursor 24,2 shown");
}

// Where the screen fits, the cursor goes back to its own place, or stays where it is if no screen
// was drawn. On 12 rows of 30 columns, 12,61 does not exist, so it gets row 12, column 1. An
// ending there sends the screen's text instead: rows 1 to 4, the empty ones kept, the last cut to
// its first 30 characters, and nothing for the blank rows after it.
TEST(FramePolicy, TheHandBackPutsTheCursorWhereTheEndingSays) {
  const struct {
    ScreenSize terminal;
    bool drawn;
    HandBack how;
    std::string_view step;
  } cases[] = {
      {{25, 80}, true, HandBack::ForAWhile, "back 12,61"},
      {{25, 80}, true, HandBack::AtTheEnd, "back 12,61"},
      {{25, 80}, true, HandBack::OnTheRowBelow, "back 12,61 below"},
      {{25, 80}, false, HandBack::AtTheEnd, "back where it is"},
      {{12, 30}, true, HandBack::ForAWhile, "back 12,1"},
      {{12, 30}, true, HandBack::AtTheEnd, "final||  Box||a row longer than the terminal"},
      {{12, 30}, true, HandBack::OnTheRowBelow, "final||  Box||a row longer than the terminal"},
      {{12, 30}, false, HandBack::AtTheEnd, "back 12,1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step));
    PolicyDisplay display(c.terminal);
    TextScreen screen(80, 25, display);
    screen.clearScreen();
    screen.moveCursor(2, 3);
    screen.writeText("Box");
    screen.moveCursor(4, 1);
    screen.writeText("a row longer than the terminal is wide");
    screen.moveCursor(12, 61);
    display.emitter.take();
    // A null screen stands for a program that ends before drawing one.
    display.policy.handBack(c.drawn ? &screen : nullptr, c.how, display.emitter);
    EXPECT_EQ(display.emitter.take(), (Steps{std::string(c.step)}));
  }
}

}  // namespace
}  // namespace wheelbase
