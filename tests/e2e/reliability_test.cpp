// What users and terminals do to a full-screen program: floods of keys, the terminal going
// away, signals in every kind of wait, suspend and resume, storms of resizes.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <random>
#include <string>

#include "tests/e2e/screens.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

// The kinds of wait, and how to bring the program to each.
struct Wait {
  const char* name;
  std::string keys;
  std::function<bool(const VtermScreen&)> reached;
};

std::vector<Wait> waits() {
  return {
      {"Entry", "", [](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }},
      {"Help", "99\r",
       [](const VtermScreen& s) { return s.row(23) == row(20, "-Press any key to continue-"); }},
      {"OutOfRange", "0\r",
       [](const VtermScreen& s) { return s.row(20) == row(25, "Press any key to continue"); }},
      {"Question", "5\r",
       [](const VtermScreen& s) { return s.row(22) == row(1, AccuracyQuestion); }},
      {"Farewell", "5\rnn",
       [](const VtermScreen& s) { return s.row(21) == row(1, SignatureLine); }},
  };
}

void bringTo(PtySession& session, const Wait& wait) {
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  session.send(wait.keys);
  ASSERT_TRUE(session.waitFor(wait.reached)) << wait.name;
}

bool processGone(pid_t pid) {
  return kill(pid, 0) != 0;
}

char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

TEST(Reliability, AFloodOfRandomBytesInTheEntryBreaksNothing) {
  PtySession session(program());
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
  std::mt19937 random(20261222);
  std::string flood;
  const std::string fragments[] = {"\x1b[",    "\x1b[1;", "\x1bO", "\x1b[[",
                                   "\xe2\x95", "\xc3",    "\x1b"};
  while (flood.size() < 100'000) {
    if (random() % 16 == 0) {
      flood += fragments[random() % std::size(fragments)];
    } else {
      // Enter would end the entry, and the flood stays in it: no CR, and no M, which ends the
      // keypad's Enter (ESC O M, ESC O 1 M).
      const char byte = static_cast<char>(random() % 256);
      if (byte != '\r' && byte != 'M') flood += byte;
    }
  }
  for (std::size_t at = 0; at < flood.size(); at += 4096) session.send(flood.substr(at, 4096));
  EXPECT_FALSE(session.waitExit(100ms).has_value());

  // ESC \ ends any string the flood began, a final byte settles any unfinished sequence, and
  // 255 Backspaces empty a line of at most 255.
  session.send("\x1b\\A" + std::string(255, '\x7f') + "5.1\r");
  ASSERT_TRUE(session.waitForRow(18, blanks(19) + "ESTIMATED Equivalent Speed =  20.3 mph", 20s));
  session.send("nn");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  EXPECT_EQ(session.waitExit(15s), 0);
}

TEST(Reliability, TheTerminalGoingAwayInAnyWaitEndsTheProgramWithinOneSecond) {
  for (const Wait& wait : waits()) {
    SCOPED_TRACE(wait.name);
    PtySession session(program());
    bringTo(session, wait);
    const pid_t pid = session.programPid();
    session.closeTerminal();
    const auto status = session.waitExit(session.underWrapper() ? 10s : 1s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(*status == 1 || *status == 128 + SIGHUP) << *status;
    EXPECT_TRUE(processGone(pid));
  }
}

TEST(Reliability, SigtermAndSighupInAnyWaitRestoreTheTerminal) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    for (const Wait& wait : waits()) {
      SCOPED_TRACE(std::string(wait.name) + " " + std::to_string(signal));
      PtySession session(program());
      bringTo(session, wait);
      session.signal(signal);
      EXPECT_EQ(session.waitExit(), 128 + signal);
      expectTerminalGivenBack(session);
    }
  }
}

// The program under a parent in its session, so that SIGTSTP really stops it.
PtySession::Options underParent() {
  PtySession::Options options = program();
  options.underParent = true;
  return options;
}

// Stops the program with SIGTSTP and waits until it is stopped.
void suspend(PtySession& session) {
  const pid_t pid = session.programPid();
  session.signal(SIGTSTP);
  ASSERT_TRUE(session.waitFor([&](const VtermScreen&) { return processState(pid) == 'T'; }));
}

TEST(Reliability, SuspendRestoresTheTerminalAndResumeRepaintsAndAnswersKeys) {
  PtySession session(underParent());
  bringTo(session, waits()[3]);  // the accuracy question
  suspend(session);
  ASSERT_TRUE(session.waitFor([](const VtermScreen& s) { return s.cursorVisible(); }));
  expectTerminalGivenBack(session);

  session.send("y");  // typed while stopped: waits in the terminal
  session.signal(SIGCONT);
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& s) { return s.row(21) == row(29, "PRESS ANY KEY TO CONTINUE"); }));
  EXPECT_FALSE(sameSettings(session.settingsNow(), session.settingsBefore()));  // raw again
}

TEST(Reliability, ResumeRepaintsTheScreenInFull) {
  PtySession session(underParent());
  bringTo(session, waits()[1]);  // the help screen
  suspend(session);
  std::map<int, std::string> help;
  for (int r = 1; r <= 25; ++r) help[r] = session.screen().row(r);
  session.writeAsAnotherProgram("\x1b[2J\x1b[Hshell$ fg\r\n");
  ASSERT_TRUE(session.waitForRow(1, "shell$ fg"));
  session.signal(SIGCONT);
  ASSERT_TRUE(session.waitFor(
      [&](const VtermScreen& s) { return rowsAre(s, help) && !s.cursorVisible(); }));
  session.send("x");
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
}

TEST(Reliability, AStormOfResizesDuringTheOutOfRangeWaitLeavesACorrectScreen) {
  PtySession session(program());
  bringTo(session, waits()[2]);
  const int sizes[][2] = {{30, 100}, {20, 70}, {24, 80}, {25, 80}, {40, 132}, {10, 40}};
  for (int i = 0; i < 200; ++i) {
    const auto& size = sizes[i % std::size(sizes)];
    session.resize(size[0], size[1]);
    session.drain(std::chrono::milliseconds(i % 10 == 0 ? 1 : 0));
  }
  session.resize(25, 80);
  auto rows = titleRows("0");
  rows[18] = row(10, "Not Within Acceptable Ranges... see Accuracy Statement");
  rows[20] = row(25, "Press any key to continue");
  EXPECT_TRUE(session.waitFor([&](const VtermScreen& s) { return rowsAre(s, rows); }));
  expectRows(session.screen(), rows);
  session.send("x");
  ASSERT_TRUE(session.waitForRow(8, AccuracyQuestion));
}

}  // namespace
}  // namespace wheelbase::testing
