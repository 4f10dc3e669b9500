// The real binary in a pseudo-terminal of 80 by 25, read through libvterm.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"
#include "tests/support/shell_quoted.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

TEST(EndToEnd, TitleScreenWithTheCursorAfterTheQuestionMark) {
  PtySession session(program());
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  expectRows(session.screen(), titleRows(""));
  EXPECT_EQ(session.screen().cursorRow(), 12);
  EXPECT_EQ(session.screen().cursorColumn(), 61);
}

// The program's writes to the terminal from one wait to the next, as `strace -y` traced them
// (each descriptor followed by its path, so that a sanitizer's writes to its own pipes are left
// out): the first count is of those before the first wait.
std::vector<int> writesBetweenWaits(const std::filesystem::path& trace) {
  // Starts with one entry for the time before any wait, and each wait opens another: write, poll,
  // poll, write gives 1, 0, 1.
  std::vector<int> counts{0};
  std::ifstream file(trace);
  for (std::string line; std::getline(file, line);) {
    // The first "<" of a line opens the descriptor's path, so the two positions agree when that
    // path lies under /dev/. A write to a pipe has "<pipe:" there and is skipped, even if its data
    // contains "</dev/".
    if (line.starts_with("write(") && line.find("</dev/") == line.find('<')) {
      ++counts.back();
    } else if (line.starts_with("poll(") || line.starts_with("ppoll(")) {
      counts.push_back(0);
    }
  }
  return counts;
}

// However many operations draw a screen, it reaches the terminal in one write as the program
// waits: the title at the start, and every screen change of the flow after it.
TEST(EndToEnd, EachScreenChangeIsOneWriteBeforeTheProgramWaits) {
  // The process number in the name keeps test runs at the same time from writing into one
  // another's trace.
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() / ("wheelbase-e2e-writes-" + std::to_string(getpid()));
  PtySession::Options options = program();
  // The trace goes to a file because strace would otherwise write it to standard error, among the
  // program's own output.
  options.wrapper = {{"strace", "-y", "-o", trace.string(), "-e", "trace=write,poll,ppoll"}};
#ifdef WBS_SANITIZED
  // The leak check at the end traces the program's threads, which strace already does.
  options.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
  // Asks for the whole screen and the cursor at column 61, the start of an empty entry, so a title
  // still being drawn or already typed into does not pass.
  const auto freshTitle = [](const VtermScreen& s) {
    return rowsAre(s, titleRows("")) && s.cursorVisible() && s.cursorColumn() == 61;
  };
  const auto shows = [](std::string_view text) {
    // The view is captured by value because the returned function outlives this call; the
    // characters behind it are string literals, which last as long as the program.
    return [text](const VtermScreen& s) {
      for (int r = 1; r <= s.rows(); ++r)
        if (s.row(r).find(text) != std::string::npos) return true;
      return false;
    };
  };
  // One walk through help, a result with and without the accuracy statement, an entry out of range
  // and the farewell. The first step sends no keys and just waits for the title.
  const struct {
    const char* keys;
    std::function<bool(const VtermScreen&)> shown;
  } steps[] = {
      {"", freshTitle},
      {"99\r", shows("-Press any key to continue-")},
      {"x", freshTitle},
      {"5.1\r", shows("Do you wish to read Accuracy Statement")},
      {"y", shows("PRESS ANY KEY TO CONTINUE")},
      {"x", shows("Do you wish to run the program again")},
      {"y", freshTitle},
      {"5.1\r", shows("Do you wish to read Accuracy Statement")},
      {"n", shows("Do you wish to run the program again")},
      {"y", freshTitle},
      {"0\r", shows("Press any key to continue")},
      {"x", shows("Do you wish to read Accuracy Statement")},
      {"n", shows("Do you wish to run the program again")},
      {"n", shows("Jo Tallmer")},
  };
  {
    // The block ends the session before the trace is read. Waiting for each screen before the next
    // keys go keeps one change from running into the next.
    PtySession session(options);
    for (const auto& step : steps) {
      session.send(step.keys);
      ASSERT_TRUE(session.waitFor(step.shown)) << "after \"" << step.keys << "\"";
    }
    EXPECT_EQ(session.waitExit(15s), 0);
  }
  const std::vector<int> writes = writesBetweenWaits(trace);
  std::filesystem::remove(trace);
  ASSERT_GT(writes.size(), 1u) << "strace saw no wait";
  EXPECT_EQ(writes.front(), 1) << "the title's writes";
  // The title had to be exactly one write; from here on a wait may also end without anything new
  // to draw, so zero is as good as one.
  for (std::size_t wait = 1; wait < writes.size(); ++wait)
    EXPECT_LE(writes[wait], 1) << "writes after wait " << wait;
}

TEST(EndToEnd, AResultFor5Point1UnderTheTitle) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  expectRows(session.screen(), resultRows("5.1", "20.3"));
  EXPECT_FALSE(session.screen().cursorVisible());
}

TEST(EndToEnd, HelpScreenThenBackToAFreshTitle) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("99\r");
  ASSERT_TRUE(session.waitForRow(23, helpRows().at(23)));
  expectRows(session.screen(), helpRows());
  // One key that arrives as five bytes. It has to count as a single key press: bytes left over
  // would turn up in the entry of the title, which is compared as empty below.
  session.send("\x1b[15~");  // F5
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& v) { return titleShown(v) && v.row(23) == blanks(80); }));
  expectRows(session.screen(), titleRows(""));
}

TEST(EndToEnd, OutOfRangeMessageThenTheQuestionOnRow8) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  // Just above the range: 13 itself still gets an answer.
  session.send("13.01\r");
  const auto outOfRange = outOfRangeRows("13.01");
  ASSERT_TRUE(session.waitForRow(20, outOfRange.at(20)));
  expectRows(session.screen(), outOfRange);
  // Rewriting the key line after every poll sends nothing more while no key comes.
  const std::size_t before = session.bytesReceived();
  session.drain(300ms);
  EXPECT_EQ(session.bytesReceived(), before);

  session.send("x");
  ASSERT_TRUE(session.waitForRow(8, AccuracyQuestion));
  expectRows(session.screen(), questionRows());
}

TEST(EndToEnd, AccuracyStatementWithTheRunAgainQuestionBelowIt) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("6\r");
  ASSERT_TRUE(session.waitForRow(18, resultRows("6", "22.5").at(18)));
  session.send("y");
  ASSERT_TRUE(session.waitForRow(21, statementRows().at(21)));
  expectRows(session.screen(), statementRows());
  session.send("\r");
  // Below the statement the question stands on row 22; when the statement is declined it comes on
  // row 23, as in the farewell test.
  ASSERT_TRUE(session.waitForRow(22, RunAgainQuestion));
  expectRows(session.screen(), runAgainRows());
}

TEST(EndToEnd, FarewellScreenThenTheProgramEndsByItselfAndRestoresTheTerminal) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  session.send("n");
  ASSERT_TRUE(session.waitForRow(23, RunAgainQuestion));
  // The clock starts before the key is sent, so the measured time includes the whole pause and a
  // slow machine can only lengthen it. The floor of 5 seconds is therefore exact, while the upper
  // limit needs slack.
  const auto asked = std::chrono::steady_clock::now();
  session.send("n");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));

  const auto farewell = farewellRows();
  expectRows(session.screen(), farewell);
  EXPECT_EQ(session.screen().cell(8, 23), U'╔');
  EXPECT_EQ(session.screen().cell(20, 56), U'╝');

  const auto status = session.waitExit(15s);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_GE(waited.count(), 5.0);
  EXPECT_LT(waited, 5s + session.bound(4s));
  // Compared a second time after the exit: giving the terminal back must leave the farewell
  // standing, with the cursor on row 22, just below the signature.
  expectRows(session.screen(), farewell);
  expectTerminalGivenBack(session);
  EXPECT_EQ(session.screen().cursorRow(), 22);
  EXPECT_EQ(session.screen().cursorColumn(), 1);
}

TEST(EndToEnd, KeysTypedDuringTheFarewellAreLeftForTheShell) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  // Typed ahead in one go: the entry, then "n" to the accuracy statement and "n" to another run.
  session.send("5\rnn");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  session.send("ls\r");
  EXPECT_EQ(session.waitExit(15s), 0);
  // The program must not have read or thrown away these keys; the next reader of the terminal gets
  // them, carriage return included.
  EXPECT_EQ(session.readAsAnotherProgram(), "ls\r");
}

TEST(EndToEnd, ANumberTooLargeForSinglePrecisionEndsWithError6) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  // Single precision ends near 3.4E38, so this is a well-formed number that does not fit. The exit
  // status is the error's number.
  session.send("1E39\r");
  const auto status = session.waitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 6);
  EXPECT_EQ(session.screen().row(13), blanks(80));
  EXPECT_EQ(session.screen().row(14), row(1, "Error 6  at pgm-ctr: 3 "));
  expectTerminalGivenBack(session);
  EXPECT_EQ(session.screen().cursorRow(), 14);
  // The message has 23 characters with its final space, so the cursor rests on column 24.
  EXPECT_EQ(session.screen().cursorColumn(), 24);
}

TEST(EndToEnd, CtrlCAndCtrlZAreCharactersInTheEntry) {
  PtySession session(program());
  ASSERT_TRUE(session.waitFor(titleShown));
  // In a terminal's usual mode these three would interrupt, suspend and quit the program. Here the
  // first two fill columns 61 and 62, and the third moves the cursor from 63 to 64.
  session.send("\x03\x1a\x1c");
  // Codes 3 and 26 show as their glyphs; code 28 moves the cursor right.
  EXPECT_TRUE(session.waitFor([](const VtermScreen& s) {
    return s.cell(12, 61) == U'♥' && s.cell(12, 62) == U'→' && s.cursorColumn() == 64;
  })) << session.screen().row(12);
  EXPECT_FALSE(session.waitExit(200ms).has_value());
  session.send("\x1b\x1b[D\r");  // Esc erases, a lone Left arrow on an empty line does nothing
  ASSERT_TRUE(session.waitForRow(20, outOfRangeRows("").at(20)));
  EXPECT_EQ(session.screen().row(12), titleRows("").at(12));
}

TEST(EndToEnd, An80By24TerminalShowsEveryScreen) {
  PtySession session(program(24, 80));
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("99\r");
  ASSERT_TRUE(session.waitForRow(23, helpRows().at(23)));
  session.send("x");
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& s) { return titleShown(s) && s.row(23) == blanks(80); }));
  // The "y" is typed ahead and answers the accuracy question as soon as it is asked.
  session.send("12.9\ry");
  ASSERT_TRUE(session.waitForRow(21, statementRows().at(21)));
  session.send("x");
  ASSERT_TRUE(session.waitForRow(22, RunAgainQuestion));
  session.send("n");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  EXPECT_EQ(session.waitExit(15s), 0);
}

TEST(EndToEnd, ATooSmallTerminalShowsTheNoticeUntilItIsLargeEnough) {
  PtySession session(program(20, 70));
  // The notice gives columns before rows, the other way round from the arguments of program and
  // resize.
  ASSERT_TRUE(
      session.waitForRow(1, "wheelbase-speed needs a terminal of 80 x 24; this one is 70 x 20."));
  session.resize(25, 80);
  ASSERT_TRUE(session.waitFor(titleShown));
  expectRows(session.screen(), titleRows(""));
  session.send("5\r");
  ASSERT_TRUE(session.waitForRow(18, resultRows("", "20.0").at(18)));
}

TEST(EndToEnd, SigtermWhileWaitingRestoresTheTerminal) {
  PtySession session(program());
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  session.signal(SIGTERM);
  const auto status = session.waitExit();
  ASSERT_TRUE(status.has_value());
  // 128 plus the signal's number, 143 for SIGTERM, is how a shell reports a program ended by a
  // signal.
  EXPECT_EQ(*status, 128 + SIGTERM);
  expectTerminalGivenBack(session);
}

TEST(EndToEnd, WithoutUtf8TheBoxIsDrawnInAscii) {
  PtySession::Options options = program();
  // TERM still names a capable terminal, so the C locale alone has to bring the ASCII box.
  options.environment = {"TERM=xterm-256color", "LANG=C", "LC_ALL=C"};
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(titleShown));
  session.send("5\rnn");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  expectRows(session.screen(), asciiFarewellRows());
  EXPECT_EQ(session.waitExit(15s), 0);
}

TEST(EndToEnd, WithoutATerminalItSaysSoAndEndsWithStatus1) {
  // A pipeline ends with the status of its last command, here the program. Without the argument
  // "-" the piped 5 is not taken as a value, and the missing terminal decides.
  const std::string piped = "echo 5 | " + shellQuoted(program().binary) + " >/dev/null 2>&1";
  const int raw = std::system(piped.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);

  PtySession::Options options = program();
  options.environment = {"TERM=dumb", "LANG=C.UTF-8"};
  PtySession dumb(options);
  EXPECT_EQ(dumb.waitExit(), 1);
  // rfind with position 0 looks at the start of the row alone, so this asks whether the row begins
  // with the message.
  EXPECT_EQ(
      dumb.screen().row(1).rfind("wheelbase-speed: the terminal cannot position the cursor", 0),
      0u);
  // The refusal has to come without leaving any changed terminal settings behind.
  EXPECT_TRUE(sameSettings(dumb.settingsNow(), dumb.settingsBefore()));
}

}  // namespace
}  // namespace wheelbase::testing
