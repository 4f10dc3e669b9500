#include "vt/vt_renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "screen/deferred_display.h"
#include "tests/support/fakes.h"
#include "tests/support/vterm_screen.h"

namespace wheelbase {
namespace {

using testing::VtermScreen;

// The renderer as the real display: after every screen operation its bytes go into a real
// terminal emulator, which must then show exactly the grid.
class RenderedScreen final : public Display {
 public:
  explicit RenderedScreen(int rows = 25, int columns = 80, bool utf8 = true)
      : glyphs(utf8), renderer(glyphs, {24, 80}), terminal(rows, columns) {
    renderer.resize({rows, columns});
  }
  void show(const TextScreen& screen) override {
    if (holding) return;  // a burst of operations, drawn with one frame as the program's wait does
    std::string bytes;
    renderer.render(screen, bytes);
    sent += bytes.size();
    lastBytes = bytes;
    terminal.feed(bytes);
  }

  GlyphTable glyphs;
  VtRenderer renderer;
  VtermScreen terminal;
  std::size_t sent = 0;
  std::string lastBytes;
  bool holding = false;
};

class VtRendererTest : public ::testing::Test {
 protected:
  // Every cell of the terminal equals the grid's glyph, and the cursor agrees when shown.
  void expectTerminalShowsTheScreen() {
    const int rows = std::min(screen.rows(), display.terminal.rows());
    for (int row = 1; row <= rows; ++row) {
      std::string expected;
      for (int column = 1; column <= 80; ++column) {
        expected += display.glyphs.glyph(screen.cell(row, column).code);
      }
      EXPECT_EQ(display.terminal.row(row).substr(0, expected.size()), expected) << "row " << row;
    }
    EXPECT_EQ(display.terminal.cursorVisible(), screen.cursorVisible());
    if (screen.cursorVisible()) {
      EXPECT_EQ(display.terminal.cursorRow(), screen.cursorPosition().row);
      EXPECT_EQ(display.terminal.cursorColumn(), screen.cursorPosition().column);
    }
  }

  RenderedScreen display;
  TextScreen screen{80, 25, display};
};

TEST_F(VtRendererTest, SequencesOfOperationsEndWithTheTerminalShowingTheGrid) {
  display.terminal.feed("old content\r\nmore");
  screen.clearScreen();
  screen.moveCursor(5, 24);
  screen.writeText("Motorcycle Speed Estimation");
  screen.newLine();
  screen.moveCursor(8, 23);
  screen.writeText("\xC9\xCD\xCD\xBB");
  screen.moveCursor(9, 23);
  screen.writeText("\xBA  \xBA");
  screen.moveCursor(10, 23);
  screen.writeText("\xC8\xCD\xCD\xBC");
  screen.moveCursor(12, 70);
  screen.writeChars(std::string(30, 'w'));  // wraps at column 80
  screen.setCursorVisible(true);
  screen.writeChars("\x1d \x1d");
  screen.moveCursor(1, 1);
  screen.writeChars(std::string{1, 8, 27, 0, '\xFF', '\x7F'});
  expectTerminalShowsTheScreen();
  EXPECT_EQ(display.terminal.row(8).substr(0, 22 + 12), std::string(22, ' ') + "╔══╗");
}

TEST_F(VtRendererTest, RewritingTheSameTextInTheSameCellsSendsNothing) {
  screen.clearScreen();
  screen.moveCursor(20, 25);
  screen.writeText("Press any key to continue");
  screen.newLine();
  const std::size_t before = display.sent;
  for (int i = 0; i < 10; ++i) {
    screen.moveCursor(20, 25);
    screen.writeText("Press any key to continue");
    screen.newLine();
  }
  EXPECT_EQ(display.sent, before);
}

// The terminal moves its own rows: with line feeds on its bottom row, when row 25 comes up with
// the others for less than a scroll region that keeps it would cost (it is drawn again, or it
// is blank), and otherwise in that region. Nothing of the rows that moved is written again.
TEST(VtRenderer, AScrollMovesTheTerminalsRowsAndRow25StaysPut) {
  for (const int rows : {24, 25, 30}) {
    for (const std::string last : {"row 25", ""}) {
      SCOPED_TRACE(std::to_string(rows) + " rows, row 25 '" + last + "'");
      RenderedScreen display(rows, 80);
      TextScreen screen{80, 25, display};
      screen.clearScreen();
      for (int row = 1; row <= 24; ++row) {
        screen.moveCursor(row, 1);
        screen.writeChars("row " + std::to_string(row));
      }
      screen.moveCursor(25, 1);
      screen.writeChars(last);
      screen.moveCursor(24, 1);
      screen.newLine();
      const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        for (auto at = display.lastBytes.find(text); at != std::string::npos;
             at = display.lastBytes.find(text, at + 1)) {
          ++found;
        }
        return found;
      };
      EXPECT_EQ(count("row "), count("row 25")) << display.lastBytes;
      // The cursor on row 24 goes down to the bottom and on: the rows move for two bytes.
      if (rows == 25 && last.empty()) {
        EXPECT_EQ(display.lastBytes, "\n\n");
      }
      screen.newLine();
      for (int row = 1; row <= std::min(rows, 25); ++row) {
        const std::string expected = row <= 22   ? "row " + std::to_string(row + 2)
                                     : row == 25 ? last
                                                 : "";
        EXPECT_EQ(display.terminal.row(row), expected + std::string(80 - expected.size(), ' '))
            << "row " << row;
      }
    }
  }
}

// Lines alike, as the key-code viewer's list of one key pressed again and again, drawn once
// per wait as the program draws: two lines in one frame scroll by two, which empties the
// terminal's row above the bottom, and the line written there is drawn, though it reads as
// the one that stood there before the scroll.
TEST(VtRenderer, ALineLikeTheOneThatScrolledUpIsDrawnOnTheEmptiedRow) {
  struct OncePerLine final : DeferredDisplay {
    void draw(const TextScreen& screen) override {
      std::string bytes;
      rendered.renderer.render(screen, bytes);
      rendered.terminal.feed(bytes);
    }
    RenderedScreen rendered;
  } display;
  TextScreen screen{80, 25, display};
  screen.clearScreen();
  const auto writeLines = [&](const std::string& text, int times) {
    for (int time = 0; time < times; ++time) {
      screen.writeChars(text);
      screen.newLine();
    }
    display.update();
  };
  for (int row = 1; row <= 23; ++row) writeLines("row " + std::to_string(row), 1);
  for (int frame = 0; frame < 3; ++frame)
    writeLines("120       78                             x", 2);
  for (int row = 1; row <= 24; ++row) {
    std::string expected;
    for (int column = 1; column <= 80; ++column) {
      expected += display.rendered.glyphs.glyph(screen.cell(row, column).code);
    }
    EXPECT_EQ(display.rendered.terminal.row(row), expected) << "row " << row;
  }
}

TEST_F(VtRendererTest, ATypedCharacterAtTheCursorIsOneByte) {
  screen.clearScreen();
  screen.moveCursor(12, 61);
  screen.setCursorVisible(true);
  screen.writeChars("5");
  EXPECT_EQ(display.lastBytes, "5");
  screen.writeChars("\x1d \x1d");
  EXPECT_EQ(display.lastBytes, "\b \b");
  expectTerminalShowsTheScreen();
}

// A visible cursor goes down by line feeds, which keep its column, and then along the row;
// up, or further down, by a move of so many rows.
TEST_F(VtRendererTest, TheCursorTakesTheShortestMove) {
  const struct {
    ScreenPosition to;
    std::string_view bytes;
  } cases[] = {
      {{13, 62}, "\n"},      {{15, 62}, "\n\n\n"},
      {{20, 62}, "\x1b[8B"}, {{13, 1}, "\n\r"},
      {{13, 61}, "\n\b"},    {{13, 70}, "\n\x1b[8C"},
      {{11, 62}, "\x1b[1A"}, {{2, 2}, "\x1b[?25l\x1b[2;2H\x1b[?25h"},
  };
  screen.clearScreen();
  screen.setCursorVisible(true);
  for (const auto& [to, bytes] : cases) {
    SCOPED_TRACE(std::to_string(to.row) + "," + std::to_string(to.column));
    screen.moveCursor(12, 61);
    screen.writeChars("5");
    screen.moveCursor(to.row, to.column);
    EXPECT_EQ(display.lastBytes, bytes);
    expectTerminalShowsTheScreen();
  }
}

// What stands below the screen's last character goes with one erasing of the rest of the
// terminal, where erasing the rows one by one would cost more.
TEST_F(VtRendererTest, TheRowsBelowTheLastCharacterAreErasedAtOnce) {
  const auto title = [&] {
    screen.clearScreen();
    screen.moveCursor(5, 24);
    screen.writeText("Motorcycle Speed Estimation");
    screen.moveCursor(12, 15);
    screen.writeText("Wheelbase Reduction (in inches)(99 for help)? ");
  };
  // The title drawn again as one frame.
  const auto titleAgain = [&] {
    display.holding = true;
    title();
    display.holding = false;
    display.show(screen);
  };
  title();
  screen.writeChars("5.1");
  for (int row = 18; row <= 22; row += 2) {
    screen.moveCursor(row, 20);
    screen.writeText("a line of the result on row " + std::to_string(row));
  }
  titleAgain();
  EXPECT_EQ(display.lastBytes, "\x1b[12;61H\x1b[J");
  expectTerminalShowsTheScreen();
  // One row's end left to erase costs the same either way: the row's end is erased.
  screen.moveCursor(12, 61);
  screen.writeText("typed");
  titleAgain();
  EXPECT_EQ(display.lastBytes.substr(display.lastBytes.size() - 3), "\x1b[K");
  EXPECT_EQ(display.lastBytes.find("\x1b[J"), std::string::npos);
  expectTerminalShowsTheScreen();
}

// The first clearing, and the first after the terminal was given back for a while, cannot
// know what the terminal shows: they clear it all.
TEST_F(VtRendererTest, AClearingOfAnUnknownTerminalClearsItBesideAndBelowTheGrid) {
  RenderedScreen wide(30, 100);
  TextScreen onWide(80, 25, wide);
  for (int clearing = 1; clearing <= 2; ++clearing) {
    SCOPED_TRACE(clearing);
    wide.terminal.feed("\x1b[28;90Hstale\x1b[5;85Hmore");  // written by another program
    onWide.moveCursor(3, 3);
    onWide.writeText("text");
    if (clearing == 2) wide.renderer.invalidate();
    onWide.clearScreen();
    EXPECT_EQ(wide.terminal.row(28), std::string(100, ' '));
    EXPECT_EQ(wide.terminal.row(5), std::string(100, ' '));
    EXPECT_EQ(wide.terminal.row(3), std::string(100, ' '));
  }
}

// The terminal's cursor waits in the last column after a character is written there; it
// moves on only with the next character. A visible cursor must still show on the next row.
TEST_F(VtRendererTest, AfterTheLastColumnOfARowTheCursorIsShownOnTheNextRow) {
  screen.clearScreen();
  screen.moveCursor(12, 61);
  screen.setCursorVisible(true);
  for (int typed = 1; typed <= 20; ++typed) screen.writeChars("7");
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{13, 1}));
  expectTerminalShowsTheScreen();
  screen.writeChars("\x1d \x1d");  // erased again: back to column 80 of row 12
  expectTerminalShowsTheScreen();
  screen.writeChars("78");
  expectTerminalShowsTheScreen();
}

// Whether every cursor position (CUP) in `bytes` is sent while the cursor is hidden, and the
// cursor is shown at the end.
bool jumpsOnlyHidden(std::string_view bytes) {
  bool shown = true;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes.substr(at, 6) == "\x1b[?25l") shown = false;
    if (bytes.substr(at, 6) == "\x1b[?25h") shown = true;
    if (bytes.substr(at, 2) != "\x1b[") continue;
    std::size_t end = at + 2;
    while (end < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';')) {
      ++end;
    }
    if (end < bytes.size() && bytes[end] == 'H' && shown) return false;
  }
  return shown;
}

TEST_F(VtRendererTest, AVisibleCursorIsHiddenWhileTheUpdateJumpsAndShownAfter) {
  screen.clearScreen();
  screen.moveCursor(12, 61);
  screen.setCursorVisible(true);
  screen.writeChars("5");
  EXPECT_EQ(display.lastBytes, "5");  // no jump: the cursor stays on
  const struct {
    ScreenPosition far;
    std::string_view jump;
  } moves[] = {{{3, 10}, "\x1b[3;10H"}, {{20, 1}, "\x1b[20H"}};
  for (const auto& [far, jump] : moves) {
    screen.moveCursor(far.row, far.column);
    EXPECT_NE(display.lastBytes.find(jump), std::string::npos) << display.lastBytes;
    EXPECT_TRUE(jumpsOnlyHidden(display.lastBytes)) << display.lastBytes;
  }
  screen.moveCursor(5, 75);
  screen.writeChars("0123456789");  // wraps: a jump inside the update
  EXPECT_NE(display.lastBytes.find("\x1b[6H"), std::string::npos) << display.lastBytes;
  EXPECT_TRUE(jumpsOnlyHidden(display.lastBytes)) << display.lastBytes;
  expectTerminalShowsTheScreen();
}

TEST_F(VtRendererTest, AResizeRepaintsEverything) {
  screen.clearScreen();
  screen.moveCursor(5, 10);
  screen.writeText("\xC9\xCD\xBB text");
  display.terminal.resize(25, 80);
  display.terminal.feed("\x1b[2Jgarbage");  // what the terminal may do on its own
  display.renderer.resize({25, 80});
  display.show(screen);
  expectTerminalShowsTheScreen();
}

TEST_F(VtRendererTest, ATooSmallTerminalShowsTheNoticeThenTheScreenComesBack) {
  screen.clearScreen();
  screen.moveCursor(12, 15);
  screen.writeText("Wheelbase");
  display.terminal.resize(20, 70);
  display.renderer.resize({20, 70});
  display.show(screen);
  EXPECT_EQ(display.terminal.row(1).substr(0, 67),
            "wheelbase-speed needs a terminal of 80 x 24; this one is 70 x 20.  ");
  EXPECT_FALSE(display.terminal.cursorVisible());
  screen.moveCursor(13, 1);
  screen.writeText("meanwhile");
  EXPECT_EQ(display.terminal.row(13).substr(0, 9), "         ");

  display.terminal.resize(25, 80);
  display.renderer.resize({25, 80});
  display.show(screen);
  expectTerminalShowsTheScreen();
  EXPECT_EQ(display.terminal.row(1), std::string(80, ' '));
}

// Reverse video, a scroll region with origin mode, insert mode, a line feed that also returns,
// and the line-drawing set in G0 and G1 with G1 shifted in, as a program that crashed may leave
// them: the first drawing, and the first after the terminal was given back, put back what the
// drawing relies on.
TEST_F(VtRendererTest, ModesLeftByAnotherProgramSpoilNoScreen) {
  const std::string spoiled = "\x1b[7m\x1b[5;20r\x1b[?6h\x1b[4h\x1b[20h\x1b(0\x1b)0\x0e";
  const auto drawTitle = [&] {
    screen.clearScreen();
    screen.moveCursor(5, 24);
    screen.writeText("Motorcycle Speed Estimation");
    screen.moveCursor(18, 20);
    screen.writeText("ESTIMATED Equivalent Speed =  20.3 mph");
    screen.moveCursor(18, 51);
    screen.writeText("1");  // a cell changed inside a row: insert mode would shift the rest
    screen.moveCursor(20, 1);
    screen.writeText("region's last row");
    screen.moveCursor(21, 1);
    screen.writeText("below it");  // reached by a line feed, which would scroll the region
    screen.moveCursor(22, 9);
    screen.writeText("and below");  // straight down by a line feed, which must keep the column
  };
  for (const bool givenBack : {false, true}) {
    SCOPED_TRACE(givenBack ? "after the terminal was given back" : "at start");
    if (givenBack) display.renderer.invalidate();
    display.terminal.feed(spoiled);
    drawTitle();
    expectTerminalShowsTheScreen();
    for (int column = 1; column <= 80; ++column) {
      EXPECT_TRUE(display.terminal.plain(5, column)) << "column " << column;
    }
    // Once put back, the modes are not sent again.
    drawTitle();
    EXPECT_EQ(display.lastBytes.find("\x1b[?6l"), std::string::npos);
  }
}

TEST_F(VtRendererTest, TheToneIsTheBell) {
  screen.clearScreen();
  screen.writeChars("\a");
  EXPECT_EQ(display.terminal.bells(), 1);
}

TEST_F(VtRendererTest, HandBackPutsTheVisibleCursorWhereTheEndingSays) {
  const struct {
    HandBack how;
    int row;
    int column;
  } cases[] = {
      {HandBack::ForAWhile, 12, 61},
      {HandBack::AtTheEnd, 12, 61},
      {HandBack::OnTheRowBelow, 13, 1},
  };
  screen.clearScreen();
  screen.moveCursor(12, 15);
  screen.writeText("Wheelbase Reduction (in inches)(99 for help)? ");
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    display.show(screen);
    std::string bytes;
    display.renderer.handBack(&screen, c.how, bytes);
    display.terminal.feed(bytes);
    EXPECT_TRUE(display.terminal.cursorVisible());
    EXPECT_EQ(display.terminal.cursorRow(), c.row);
    EXPECT_EQ(display.terminal.cursorColumn(), c.column);
  }
}

// The policy decides the final text (its rows trimmed and cut); the emitter writes it in place
// of the notice, as glyphs, and leaves the cursor shown on the row below it.
TEST_F(VtRendererTest, AtTheEndATooSmallTerminalGetsTheScreensTextInPlaceOfTheNotice) {
  RenderedScreen small(12, 30);
  TextScreen onSmall(80, 25, small);
  onSmall.clearScreen();
  onSmall.moveCursor(2, 3);
  onSmall.writeText("\xC9\xCD\xBB");
  EXPECT_EQ(small.terminal.row(1).substr(0, 15), "wheelbase-speed");

  for (const auto how : {HandBack::ForAWhile, HandBack::AtTheEnd}) {
    std::string bytes;
    small.renderer.handBack(&onSmall, how, bytes);
    small.terminal.feed(bytes);
  }
  EXPECT_EQ(small.terminal.row(1), std::string(30, ' '));
  EXPECT_EQ(small.terminal.row(2), "  ╔═╗" + std::string(25, ' '));
  EXPECT_EQ(small.terminal.row(3), std::string(30, ' '));
  EXPECT_EQ(small.terminal.cursorRow(), 3);
  EXPECT_EQ(small.terminal.cursorColumn(), 1);
  EXPECT_TRUE(small.terminal.cursorVisible());
}

TEST_F(VtRendererTest, WithoutUtf8EveryCellIsOneAsciiByte) {
  RenderedScreen ascii(25, 80, false);
  TextScreen onAscii(80, 25, ascii);
  onAscii.clearScreen();
  onAscii.writeText("\xC9\xCD\xBB\xBA\xC8\xBC");
  EXPECT_EQ(ascii.terminal.row(1).substr(0, 6), "+=+|++");
}

TEST_F(VtRendererTest, AFullScreenOfTextCostsLittleMoreThanItsCharacters) {
  screen.clearScreen();
  std::size_t visible = 0;
  for (int row = 1; row <= 24; ++row) {
    std::string line;
    for (int column = 1; column <= 60; ++column)
      line += static_cast<char>('a' + (row + column) % 26);
    screen.writeText(line);
    if (row < 24) screen.newLine();  // a new line on row 24 would scroll
    visible += line.size();
  }
  expectTerminalShowsTheScreen();
  RecordProperty("bytes_per_visible_character", std::to_string(double(display.sent) / visible));
  EXPECT_LT(display.sent, visible + 24 * 8 + 16);  // each row: its text and one move
}

}  // namespace
}  // namespace wheelbase
