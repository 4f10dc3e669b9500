/*
 * Checks which steps a text screen's changes send to a terminal. Operations on a TextScreen reach
 * show of PolicyDisplay, which passes the screen through a FramePolicy into a RecordingEmitter; a
 * test then compares the recorded steps with the ones it wants. The policy remembers what the
 * terminal already shows, so the expected steps depend on the operations and sizes that came
 * before. Taking the steps empties the recorder, which is how a test drops the steps of its setup.
 */
#include "console/frame_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace wheelbase {
namespace {

// Rows first, then columns. This is one row fewer than the 25 of the screens under test, so a
// terminal of 24 rows gets the picture without row 25, not the notice.
constexpr ScreenSize Needed{24, 80};

// An emitter that writes down each step as a line, cells as "row,column=c".
class RecordingEmitter final : public FrameEmitter {
 public:
  void tone() override { steps.push_back("tone"); }
  void clear() override { steps.push_back("clear"); }
  void notice(const std::vector<std::string>& lines) override {
    steps.push_back("notice " + std::to_string(lines.size()));
  }
  void cell(ScreenPosition at, Cell cell) override {
    // The cast to char suits the ASCII text these tests write: an "a" at row 12, column 61 is
    // recorded as "12,61=a".
    steps.push_back(std::to_string(at.row) + "," + std::to_string(at.column) + "=" +
                    static_cast<char>(cell.code));
  }
  void cursor(ScreenPosition at, bool visible) override {
    steps.push_back("cursor " + place(at) + (visible ? " shown" : " hidden"));
  }
  void finalText(const std::vector<std::string>& lines) override {
    // A bar goes in front of each line, so that an empty row still leaves a trace: an empty line
    // and then "  Box" give "final||  Box".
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

 private:
  static std::string place(ScreenPosition at) {
    return std::to_string(at.row) + "," + std::to_string(at.column);
  }
};

// The text screen's display: every operation's frame through the policy into the recorder.
class PolicyDisplay final : public Display {
 public:
  explicit PolicyDisplay(ScreenSize terminal) { policy.resize(terminal); }
  void show(const TextScreen& screen) override { policy.render(screen, emitter); }

  FramePolicy policy{Needed};
  RecordingEmitter emitter;
};

using Steps = std::vector<std::string>;

class FramePolicyTest : public ::testing::Test {
 protected:
  // Has to stay above the screen: members are built in the order of their declaration, and the
  // screen is handed this display.
  PolicyDisplay display{{25, 80}};
  TextScreen screen{80, 25, display};
};

TEST_F(FramePolicyTest, NothingIsDrawnBeforeTheFirstClearingButTheCursorIsHidden) {
  screen.legendOff();
  EXPECT_EQ(display.emitter.take(), (Steps{"cursor 1,1 hidden"}));
}

TEST_F(FramePolicyTest, EachClearingClearsTheTerminalThenOnlyChangedCellsAreSent) {
  screen.clearScreen();
  EXPECT_EQ(display.emitter.take(), (Steps{"clear", "cursor 1,1 hidden"}));
  screen.moveCursor(12, 61);
  screen.setCursorVisible(true);
  screen.writeChars("ab");
  // The move gives the hidden cursor at its new place, the switch shows it there, and the two
  // letters come as two cells with the cursor one past them, at column 63.
  EXPECT_EQ(display.emitter.take(), (Steps{"cursor 12,61 hidden", "cursor 12,61 shown", "12,61=a",
                                           "12,62=b", "cursor 12,63 shown"}));
  screen.moveCursor(12, 61);
  screen.writeChars("ab");  // the same text in the same cells
  // Cursor steps are allowed here; a step with "=" would be a cell sent again although the
  // terminal already shows it.
  for (const std::string& step : display.emitter.take())
    EXPECT_EQ(step.find('='), std::string::npos) << step;

  screen.clearScreen();
  EXPECT_EQ(display.emitter.take(), (Steps{"clear", "cursor 1,1 shown"}));
}

TEST_F(FramePolicyTest, EveryToneIsSentOnceAlsoBehindTheNotice) {
  screen.clearScreen();
  screen.writeChars("\a\a");
  screen.writeChars("x");
  display.policy.resize({20, 70});
  screen.writeChars("\a");
  int tones = 0;
  for (const std::string& step : display.emitter.take()) tones += step == "tone";
  // Two from the pair in one write and one from behind the notice. The "x" between them draws a
  // further frame, which must not repeat the pair.
  EXPECT_EQ(tones, 3);
}

TEST_F(FramePolicyTest, ATooSmallTerminalGetsTheNoticeOnceThenTheWholeScreenComesBack) {
  screen.clearScreen();
  screen.writeText("Hi");
  display.emitter.take();
  display.policy.resize({20, 70});
  screen.writeText("!");
  screen.moveCursor(13, 1);
  EXPECT_EQ(display.emitter.take(), (Steps{"notice 1"}));
  EXPECT_TRUE(display.policy.noticeShown());

  // resize gets no emitter, so the new size takes effect with the next frame. That frame has to
  // bring the "!" and the cursor move made behind the notice.
  display.policy.resize({25, 80});
  display.show(screen);
  EXPECT_EQ(display.emitter.take(),
            (Steps{"clear", "1,1=H", "1,2=i", "1,3=!", "cursor 13,1 hidden"}));
}

TEST_F(FramePolicyTest, AfterTheTerminalWasGivenBackEverythingIsDrawnAgain) {
  screen.clearScreen();
  screen.writeText("Hi");
  display.emitter.take();
  display.policy.invalidate();
  display.show(screen);
  EXPECT_EQ(display.emitter.take(), (Steps{"clear", "1,1=H", "1,2=i", "cursor 1,3 hidden"}));
}

TEST(FramePolicy, An80By24TerminalGetsRows1To24AndTheCursorStaysOnIt) {
  PolicyDisplay display({24, 80});
  TextScreen screen(80, 25, display);
  screen.clearScreen();
  screen.moveCursor(24, 1);
  screen.writeChars("b");
  screen.moveCursor(25, 1);
  screen.writeChars("n");
  screen.setCursorVisible(true);
  const Steps steps = display.emitter.take();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "24,1=b"), steps.end());
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "25,1=n"), steps.end());
  // Row 25 is off this terminal, so the cursor keeps the place it had after the "b" at 24,1: one
  // column further, at 24,2.
  EXPECT_EQ(steps.back(), "cursor 24,2 shown");
}

TEST(FramePolicy, TheHandBackPutsTheCursorWhereTheEndingSays) {
  // In 12 rows of 30 columns the place 12,61 does not exist: for a while the cursor goes to the
  // bottom row, column 1, and at the end rows 1 to 4 are given as text, the fourth cut after 30
  // characters.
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
    display.policy.handBack(c.drawn ? &screen : nullptr, c.how, display.emitter);
    EXPECT_EQ(display.emitter.take(), (Steps{std::string(c.step)}));
  }
}

}  // namespace
}  // namespace wheelbase
