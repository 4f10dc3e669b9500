#include "vt/vt_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/fake_port.h"
#include "tests/support/vterm_screen.h"

namespace wheelbase {
namespace {

using testing::FakePort;
using testing::VtermScreen;

struct VtDisplayTest : ::testing::Test {
  // What the port took, fed to a terminal emulator of its size.
  void showOn(VtermScreen& terminal) const {
    for (const std::string& bytes : port.writes) terminal.feed(bytes);
  }
  // A row as that terminal shows it.
  std::string shownRow(int row) const {
    VtermScreen terminal(port.terminalSize.rows, port.terminalSize.columns);
    showOn(terminal);
    return terminal.row(row);
  }

  GlyphTable glyphs{true};
  FakePort port;
  std::string buffer;
  std::optional<VtDisplay> display{std::in_place, port, glyphs, ScreenSize{24, 80}, buffer};
  TextScreen screen{80, 25, *display};
};

// The screen goes out when the program waits, in one write, and not before.
TEST_F(VtDisplayTest, AFrameIsOneWriteWhenTheProgramWaits) {
  screen.clearScreen();
  screen.writeText("Motorcycle Speed Estimation");
  EXPECT_TRUE(port.writes.empty());
  display->update();
  ASSERT_EQ(port.writes.size(), 1u);
  EXPECT_TRUE(shownRow(1).starts_with("Motorcycle Speed Estimation"));
}

// The size is asked of the port again at a repaint: a terminal grown large enough shows the
// screen in place of the notice.
TEST_F(VtDisplayTest, ARepaintAsksThePortItsSize) {
  port.terminalSize = {20, 70};
  display.emplace(port, glyphs, ScreenSize{24, 80}, buffer);
  screen.clearScreen();
  screen.writeText("Motorcycle Speed Estimation");
  display->update();
  EXPECT_TRUE(display->showsNotice());

  port.terminalSize = {25, 80};
  display->repaint();
  EXPECT_FALSE(display->showsNotice());
  EXPECT_TRUE(shownRow(1).starts_with("Motorcycle Speed Estimation"));
}

// What the program wrote just before the end still reaches the terminal with the hand-back.
TEST_F(VtDisplayTest, TheEndDrawsWhatTheTerminalLacksAndShowsTheCursor) {
  screen.clearScreen();
  screen.writeText("Thank you");
  display.reset();
  ASSERT_EQ(port.writes.size(), 1u);
  VtermScreen terminal(25, 80);
  showOn(terminal);
  EXPECT_TRUE(terminal.row(1).starts_with("Thank you"));
  EXPECT_TRUE(terminal.cursorVisible());
}

// A terminal that took no write is gone: the run ends, and nothing more is sent to it.
TEST_F(VtDisplayTest, AFailedWriteEndsTheRunAndTheTerminalGetsNothingMore) {
  port.gone = true;
  screen.clearScreen();
  try {
    display->update();
    FAIL() << "the run went on";
  } catch (const RunInterrupted& ended) {
    EXPECT_EQ(ended.cause(), RunInterrupted::Cause::TerminalLost);
  }
  port.gone = false;
  display.reset();
  EXPECT_TRUE(port.writes.empty());
}

}  // namespace
}  // namespace wheelbase
