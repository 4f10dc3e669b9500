#include "platform/windows/console_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/code_page_437.h"

namespace wheelbase {
namespace {

constexpr ScreenSize Needed{24, 80};

// A console window in memory that does what each update names, as the console's cell API
// would: the region's cells copied from what ConsoleRenderer says the window shows, the lines
// written from the top, the cursor placed.
class FakeConsole final : public Display {
 public:
  FakeConsole(int rows, int columns)
      : rows_(rows),
        columns_(columns),
        text_(static_cast<std::size_t>(rows),
              std::u16string(static_cast<std::size_t>(columns), u'.')) {
    renderer.resize({rows, columns});
  }

  void show(const TextScreen& screen) override { apply(renderer.render(screen)); }
  void handBack(const TextScreen& screen, HandBack how) { apply(renderer.handBack(&screen, how)); }
  void resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    text_.assign(static_cast<std::size_t>(rows),
                 std::u16string(static_cast<std::size_t>(columns), u'.'));
    renderer.resize({rows, columns});
  }

  void apply(const ConsoleUpdate& update) {
    tones += update.tones;
    last = update;
    if (update.changed) {
      for (int row = update.changed->first.row; row <= update.changed->last.row; ++row) {
        for (int column = update.changed->first.column; column <= update.changed->last.column;
             ++column) {
          at(row, column) =
              static_cast<char16_t>(CodePage437::shownCodePoint(renderer.cell({row, column}).code));
        }
      }
    }
    for (std::size_t row = 0; row < update.lines.size() && row < text_.size(); ++row) {
      text_[row].replace(0, update.lines[row].size(), update.lines[row]);
    }
    if (update.cursor) cursor = *update.cursor;
  }

  // Row `row` (from 1) as UTF-8-free text: every character below 128, others as '?'.
  std::string row(int row) const {
    std::string out;
    for (const char16_t unit : text_[static_cast<std::size_t>(row - 1)]) {
      out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
  }
  char16_t& at(int row, int column) {
    return text_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  ConsoleRenderer renderer{Needed};
  ConsoleCursor cursor{{0, 0}, true};
  ConsoleUpdate last;
  std::uint64_t tones = 0;

 private:
  int rows_;
  int columns_;
  std::vector<std::u16string> text_;
};

std::string padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

TEST(ConsoleRenderer, AClearingBlanksTheWholeWindowAndTheGridIsDrawnAtItsTopLeft) {
  FakeConsole console(30, 100);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.moveCursor(3, 5);
  screen.writeText("Wheelbase \xC9\xCD\xBB");
  screen.setCursorVisible(true);

  EXPECT_EQ(console.row(3), padded("    Wheelbase ???", 100));
  EXPECT_EQ(console.at(2, 14), u'\u2554');  // the box's corner in its Unicode form
  EXPECT_EQ(console.row(30), std::string(100, ' '));
  EXPECT_EQ(console.cursor, (ConsoleCursor{{2, 17}, true}));
}

TEST(ConsoleRenderer, AnUpdateWritesOnlyTheRectangleOfWhatChanged) {
  FakeConsole console(25, 80);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.moveCursor(10, 20);
  screen.setCursorVisible(true);

  screen.writeChars("7");
  ASSERT_TRUE(console.last.changed);
  EXPECT_EQ(*console.last.changed, (ConsoleRegion{{9, 19}, {9, 19}}));
  EXPECT_EQ(console.cursor, (ConsoleCursor{{9, 20}, true}));

  screen.moveCursor(2, 1);
  screen.writeChars("ab");
  screen.moveCursor(12, 70);
  screen.writeChars("c");
  EXPECT_EQ(*console.last.changed, (ConsoleRegion{{11, 69}, {11, 69}}));

  screen.moveCursor(12, 70);
  screen.writeChars("c");  // the same character again
  EXPECT_FALSE(console.last.changed);
  screen.moveCursor(12, 71);  // where the cursor is already
  EXPECT_FALSE(console.last.cursor);
  EXPECT_EQ(console.row(2), padded("ab", 80));
  EXPECT_EQ(console.row(10), padded(std::string(19, ' ') + "7", 80));
}

// The rectangle of a write that wraps reaches from the first column of the lower row to the
// last of the upper one.
TEST(ConsoleRenderer, AnUpdateThatWrapsToTheNextRowWritesBothParts) {
  FakeConsole console(25, 80);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.moveCursor(10, 75);
  screen.writeChars("0123456789");
  EXPECT_EQ(*console.last.changed, (ConsoleRegion{{9, 0}, {10, 79}}));
  EXPECT_EQ(console.row(10), std::string(74, ' ') + "012345");
  EXPECT_EQ(console.row(11), padded("6789", 80));
}

// Another program on the console may have written anywhere: a clearing blanks every cell of
// the window, not only those the program last wrote.
TEST(ConsoleRenderer, TheFirstClearingIsSentAsTheWholeWindow) {
  FakeConsole console(30, 100);
  TextScreen screen(80, 25, console);
  console.at(27, 90) = u'Z';  // what the window showed before the program
  console.at(0, 5) = u'Z';

  screen.clearScreen();
  EXPECT_EQ(*console.last.changed, (ConsoleRegion{{0, 0}, {29, 99}}));
  EXPECT_EQ(console.row(1), std::string(100, ' '));
  EXPECT_EQ(console.row(28), std::string(100, ' '));
}

TEST(ConsoleRenderer, ATooSmallWindowShowsTheNoticeThenTheScreenComesBack) {
  FakeConsole console(20, 60);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.writeText("Title");
  screen.setCursorVisible(true);
  EXPECT_NE(console.row(1).find("80"), std::string::npos) << console.row(1);
  EXPECT_FALSE(console.cursor.visible);

  console.resize(25, 80);
  screen.writeChars("!");
  EXPECT_EQ(console.row(1), padded("Title!", 80));
  EXPECT_EQ(console.cursor, (ConsoleCursor{{0, 6}, true}));
}

TEST(ConsoleRenderer, HandBackPutsTheVisibleCursorWhereTheEndingSays) {
  FakeConsole console(25, 80);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.moveCursor(5, 10);

  console.handBack(screen, HandBack::AtTheEnd);
  EXPECT_EQ(console.cursor, (ConsoleCursor{{4, 9}, true}));
  console.handBack(screen, HandBack::OnTheRowBelow);
  EXPECT_EQ(console.cursor, (ConsoleCursor{{5, 0}, true}));
}

// The policy decides the final text; the console is given it as lines of UTF-16 from the
// window's top, the window blank around them, the cursor shown on the row below.
TEST(ConsoleRenderer, AtTheEndATooSmallWindowGetsTheScreensTextInPlaceOfTheNotice) {
  FakeConsole console(12, 30);
  TextScreen screen(80, 25, console);
  screen.clearScreen();
  screen.moveCursor(2, 3);
  screen.writeText("\xC9\xCD\xBB");

  console.handBack(screen, HandBack::AtTheEnd);
  EXPECT_EQ(console.last.lines, (std::vector<std::u16string>{u"", u"  \u2554\u2550\u2557"}));
  EXPECT_EQ(console.row(1), std::string(30, ' '));
  EXPECT_EQ(console.row(3), std::string(30, ' '));
  EXPECT_EQ(console.cursor, (ConsoleCursor{{2, 0}, true}));
}

}  // namespace
}  // namespace wheelbase
