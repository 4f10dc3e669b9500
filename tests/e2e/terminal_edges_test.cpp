// The real binary at the edges of real terminals: keys typed early or in unusual forms,
// locales, a terminal left in an odd state, small terminals and scarce descriptors.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

const std::string Speed12 = resultRows("12", "37.5").at(18);

TEST(TerminalEdges, AnEntryTypedWhileTheProgramStartsEndsWithItsEnter) {
  auto options = program();
  options.typedAhead = "12\r";  // cooked mode turns this CR into LF
  PtySession session(options);
  ASSERT_TRUE(session.waitForRow(18, Speed12));
  EXPECT_EQ(session.screen().row(12), titleRows("12").at(12));
}

TEST(TerminalEdges, ALocaleNamedButNotInstalledStillDrawsTheBoxInUtf8) {
  auto options = program();
  options.environment = {"TERM=xterm-256color", "LANG=xx_XX.UTF-8"};
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("5\rnn");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  EXPECT_EQ(session.screen().cell(8, 23), U'╔');
  EXPECT_EQ(session.screen().cell(20, 56), U'╝');
}

// A character code page 437 lacks, in UTF-8 or in the locale's own codeset, is a key: it
// ends the help screen's wait and is "no" to the accuracy question.
TEST(TerminalEdges, ACharacterWithoutAPcCodeIsStillAKeyPress) {
  struct Case {
    const char* locale;
    std::string key;
  };
  for (const Case& c : {Case{"C.UTF-8", "\xe2\x82\xac"}, Case{"C", "\xe9"}}) {
    SCOPED_TRACE(c.locale);
    auto options = program();
    options.environment = {"TERM=xterm-256color", std::string("LC_ALL=") + c.locale};
    PtySession session(options);
    ASSERT_TRUE(session.waitFor(titleShown));
    session.send("99\r");
    ASSERT_TRUE(session.waitForRow(23, helpRows().at(23)));
    session.send(c.key);
    ASSERT_TRUE(session.waitFor(
        [](const VtermScreen& s) { return titleShown(s) && s.row(23) == blanks(80); }));
    session.send("12\r");
    ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
    session.send(c.key);
    ASSERT_TRUE(session.waitForRow(23, RunAgainQuestion));
  }
}

// Reverse video, a scroll region in origin mode, insert mode and the line-drawing set, as a
// program that crashed may leave them.
TEST(TerminalEdges, ModesLeftByAnotherProgramSpoilNoScreen) {
  auto options = program();
  options.shownBefore = "\x1b[7m\x1b[5;20r\x1b[?6h\x1b[4h\x1b(0";
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("12\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  expectRows(session.screen(), resultRows("12", "37.5"));
  for (int column = 1; column <= 80; ++column) {
    EXPECT_TRUE(session.screen().plain(18, column)) << "column " << column;
  }
}

TEST(TerminalEdges, TooFewDescriptorsRefuseTheStartWithTheTerminalUntouched) {
#ifdef WBS_SANITIZED
  GTEST_SKIP() << "the sanitizers' own checks need descriptors (a pipe) to run";
#endif
  auto options = program();
  options.openFiles = 4;
  PtySession session(options);
  EXPECT_EQ(session.waitExit(), 1);
  session.drain(100ms);
  EXPECT_EQ(session.screen().row(1).rfind("wheelbase-speed: cannot watch for signals: ", 0), 0u)
      << session.screen().row(1);
  EXPECT_EQ(session.screen().row(2), blanks(80));
  expectTerminalGivenBack(session);
}

// A terminal of 40 columns shows the notice, wrapped; at the end the farewell, or the screen a
// signal ended, stays on it as plain lines cut at its width, the cursor below them. (Keys
// typed behind the notice are dropped: the terminal shrinks during the farewell's pause.)
TEST(TerminalEdges, TheEndOnATooSmallTerminalLeavesTheLastScreensText) {
  const auto cut = [](std::string_view line) { return cutToCells(line, 40); };
  // The screen's rows as plain lines cut at the width, the cursor at the start of a row.
  const auto expectLeft = [&](const PtySession& session, const std::map<int, std::string>& rows,
                              int cursorRow) {
    for (int r = 1; r <= 25; ++r) {
      const auto it = rows.find(r);
      EXPECT_EQ(session.screen().row(r), cut(it == rows.end() ? blanks(80) : it->second))
          << "row " << r;
    }
    EXPECT_EQ(session.screen().cursorRow(), cursorRow);
    EXPECT_EQ(session.screen().cursorColumn(), 1);
  };
  {
    PtySession session(program());
    ASSERT_TRUE(session.waitFor(titleShown));
    session.send("5\rnn");
    ASSERT_TRUE(session.waitForRow(21, SignatureLine));
    session.resize(25, 40);
    ASSERT_TRUE(session.waitForRow(2, "80 x 24; this one is 40 x 25."));
    EXPECT_EQ(session.screen().row(1), "wheelbase-speed needs a terminal of     ");
    EXPECT_EQ(session.waitExit(15s), 0);
    session.drain(100ms);
    expectLeft(session, farewellRows(), 22);
  }
  {
    PtySession session(program(25, 40));
    ASSERT_TRUE(session.waitForRow(2, "80 x 24; this one is 40 x 25."));
    session.signal(SIGTERM);
    EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
    session.drain(100ms);
    expectLeft(session, titleRows(""), 13);
  }
}

// What the kernel says the program is waiting in.
std::string waitingIn(pid_t pid) {
  std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
  std::string where;
  wchan >> where;
  return where;
}

// A calculation and both answers typed behind the notice would end the program unseen.
TEST(TerminalEdges, KeysTypedBehindTheTooSmallNoticeAreDropped) {
  PtySession session(program(24, 79));
  ASSERT_TRUE(session.waitFor([](const VtermScreen& s) {
    return s.row(1).find("this one is 79 x 24.") != std::string::npos;
  }));
  const pid_t pid = session.programPid();
  const std::uint64_t read = processCounter(pid, "rchar:");
  session.send("5.1\rnn");
  // Read, and dropped: the program has read them and waits again.
  ASSERT_TRUE(session.waitFor([&](const VtermScreen&) {
    return processCounter(pid, "rchar:") >= read + 6 && waitingIn(pid) == "do_sys_poll";
  }));
  session.resize(25, 80);
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  session.send("7");
  EXPECT_TRUE(session.waitFor([](const VtermScreen& s) { return rowsAre(s, titleRows("7")); }));
  EXPECT_FALSE(session.waitExit(0ms).has_value());
}

// The key-code viewer takes its keys behind the notice as ever: each shows with its own bytes
// once the screen is back, and the same key three times ends it at any size.
TEST(TerminalEdges, TheKeyCodeViewerTakesItsKeysBehindTheNotice) {
  PtySession::Options options = program(24, 79);
  options.arguments = {"--keycodes"};
  PtySession session(options);
  const auto noticeShown = [](const VtermScreen& s) {
    return s.row(1).find("this one is 79 x 24.") != std::string::npos;
  };
  ASSERT_TRUE(session.waitFor(noticeShown));
  const pid_t pid = session.programPid();
  const std::uint64_t read = processCounter(pid, "rchar:");
  session.send("w");
  ASSERT_TRUE(session.waitFor([&](const VtermScreen&) {
    return processCounter(pid, "rchar:") >= read + 1 && waitingIn(pid) == "do_sys_poll";
  }));
  session.resize(25, 80);
  ASSERT_TRUE(session.waitFor([](const VtermScreen& s) {
    return s.row(2) == row(1, "Press the same key three times in a row to end.");
  }));
  session.send("a");
  std::string wRow = row(1, "119");
  wRow.replace(9, 2, "77");
  wRow.replace(40, 1, "w");
  std::string aRow = row(1, "97");
  aRow.replace(9, 2, "61");
  aRow.replace(40, 1, "a");
  EXPECT_TRUE(session.waitFor([&](const VtermScreen& s) {
    return s.row(5) == wRow && s.row(6) == aRow;
  })) << session.screen().row(5)
      << "\n"
      << session.screen().row(6);
  session.resize(24, 79);
  ASSERT_TRUE(session.waitFor(noticeShown));
  session.send("qqq");
  EXPECT_EQ(session.waitExit(), 0);
}

// Whether the entry row of the title shows these keys typed, on a terminal of any width.
bool entryShows(const VtermScreen& s, const std::string& typed) {
  return s.row(12).rfind(titleRows(typed).at(12), 0) == 0;
}

// How often these bytes clear the whole terminal.
std::size_t clearings(std::string_view bytes) {
  std::size_t count = 0;
  for (auto at = bytes.find("\x1b[2J"); at != std::string_view::npos;
       at = bytes.find("\x1b[2J", at + 1)) {
    ++count;
  }
  return count;
}

// On a terminal taller and wider than the grid a typed key is drawn alone, and a resize
// clears and repaints once.
TEST(TerminalEdges, OnATallTerminalAKeyClearsNothingAndAResizeClearsOnce) {
  PtySession session(program(30, 100));
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  std::size_t before = session.bytesReceived();
  session.send("7");
  ASSERT_TRUE(session.waitFor([](const VtermScreen& s) { return entryShows(s, "7"); }));
  EXPECT_EQ(clearings(session.receivedSince(before)), 0U);

  before = session.bytesReceived();
  session.resize(32, 100);
  session.send("8");
  ASSERT_TRUE(session.waitFor([&](const VtermScreen& s) {
    return clearings(session.receivedSince(before)) >= 1 && entryShows(s, "78");
  }));
  session.drain(100ms);  // a second repaint would follow the first at once
  EXPECT_EQ(clearings(session.receivedSince(before)), 1U);
}

TEST(TerminalEdges, AfterASignalEndingTheCursorIsAtTheStartOfTheNextRow) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    PtySession session(program());
    ASSERT_TRUE(session.waitFor([](const VtermScreen& s) {
      return titleShown(s) && s.cursorVisible() && s.cursorColumn() == 61;
    }));
    session.signal(signal);
    EXPECT_EQ(session.waitExit(), 128 + signal);
    session.drain(100ms);
    expectRows(session.screen(), titleRows(""));
    EXPECT_EQ(session.screen().cursorRow(), 13);
    EXPECT_EQ(session.screen().cursorColumn(), 1);
  }
}

}  // namespace
}  // namespace wheelbase::testing
