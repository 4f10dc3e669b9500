// What users and terminals do to a full-screen program: floods of keys, the terminal going
// away, signals in every kind of wait, suspend and resume, storms of resizes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cstdint>
#include <fstream>
#include <iostream>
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
      {"Help", "99\r", [](const VtermScreen& s) { return s.row(23) == helpRows().at(23); }},
      {"OutOfRange", "0\r",
       [](const VtermScreen& s) { return s.row(20) == outOfRangeRows("").at(20); }},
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
  ASSERT_TRUE(session.waitForRow(18, resultRows("", "20.3").at(18), 20s));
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
    const auto status = session.waitExit(1s);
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

// What the program does with each signal sent from outside, besides those it answers in its
// loop (resize, SIGTERM, SIGHUP, suspend and resume).
enum class Outcome {
  Ignored,     // as the keys are: the program goes on
  EndsOnSpot,  // the terminal given back from the handler, then the signal's own action
};
struct SignalCase {
  const char* name;
  int signal;
  Outcome outcome;
  // Valgrind passes it on to the program when it comes from outside (it keeps the crashes,
  // which it takes for its own faults, and a few signals for itself).
  bool underValgrind = true;
};
const SignalCase SignalCases[] = {
    {"SIGINT", SIGINT, Outcome::Ignored},
    {"SIGQUIT", SIGQUIT, Outcome::Ignored},
    {"SIGPIPE", SIGPIPE, Outcome::Ignored},
    {"SIGUSR1", SIGUSR1, Outcome::EndsOnSpot},
    {"SIGUSR2", SIGUSR2, Outcome::EndsOnSpot},
    {"SIGALRM", SIGALRM, Outcome::EndsOnSpot},
    {"SIGXCPU", SIGXCPU, Outcome::EndsOnSpot},
    {"SIGXFSZ", SIGXFSZ, Outcome::EndsOnSpot},
    {"SIGVTALRM", SIGVTALRM, Outcome::EndsOnSpot},
    {"SIGPROF", SIGPROF, Outcome::EndsOnSpot},
    {"SIGPWR", SIGPWR, Outcome::EndsOnSpot},
    {"SIGIO", SIGIO, Outcome::EndsOnSpot},
    {"SIGSTKFLT", SIGSTKFLT, Outcome::EndsOnSpot, false},
    {"SIGRTMIN", SIGRTMIN, Outcome::EndsOnSpot},
    {"SIGRTMAX", SIGRTMAX, Outcome::EndsOnSpot, false},
    {"SIGSEGV", SIGSEGV, Outcome::EndsOnSpot, false},
    {"SIGBUS", SIGBUS, Outcome::EndsOnSpot, false},
    {"SIGFPE", SIGFPE, Outcome::EndsOnSpot, false},
    {"SIGILL", SIGILL, Outcome::EndsOnSpot, false},
    {"SIGABRT", SIGABRT, Outcome::EndsOnSpot},
    {"SIGTRAP", SIGTRAP, Outcome::EndsOnSpot, false},
    {"SIGSYS", SIGSYS, Outcome::EndsOnSpot, false},
};

// Each signal on the help screen, whose cursor is hidden: what is left raw or hidden shows.
TEST(Reliability, EverySignalFromOutsideIsIgnoredOrGivesTheTerminalBackAsItEnds) {
  PtySession::Options options = program();
  // The sanitizers' own crash handlers would report these crashes and exit.
  options.environment.push_back("ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0");
  for (const SignalCase& c : SignalCases) {
    SCOPED_TRACE(c.name);
    PtySession session(options);
    if (session.underWrapper() && !c.underValgrind) continue;
    bringTo(session, waits()[1]);
    ASSERT_FALSE(session.screen().cursorVisible());
    session.signal(c.signal);
    switch (c.outcome) {
      case Outcome::Ignored:
        // A key answered after the signal was sent: the signal was delivered and the program
        // went on.
        session.send("x");
        EXPECT_TRUE(session.waitFor(
            [](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
        EXPECT_FALSE(session.waitExit(std::chrono::milliseconds(0)).has_value());
        break;
      case Outcome::EndsOnSpot:
        EXPECT_EQ(session.waitExit(), 128 + c.signal);
        EXPECT_TRUE(session.endedBySignal());
        expectTerminalGivenBack(session);
        break;
    }
  }
}

// A signal the program was started with ignored (nohup, a shell's trap '') stays ignored: the
// guard that gives the terminal back takes it only where it would have ended the program.
TEST(Reliability, ASignalIgnoredFromTheStartStaysIgnored) {
  for (const int signal : {SIGUSR1, SIGRTMIN}) {
    SCOPED_TRACE(signal);
    PtySession::Options options = program();
    // The shell passes the ignoring on to the program it becomes.
    options.wrapper = std::vector<std::string>{
        "sh", "-c", "trap '' " + std::to_string(signal) + "; exec \"$@\"", "sh"};
    PtySession session(options);
    bringTo(session, waits()[1]);
    session.signal(signal);
    session.send("x");
    EXPECT_TRUE(
        session.waitFor([](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }));
    EXPECT_FALSE(session.waitExit(std::chrono::milliseconds(0)).has_value());
    EXPECT_FALSE(sameSettings(session.settingsNow(), session.settingsBefore()));  // still raw
  }
}

// The terminal stops reading (a frozen emulator, a hung connection) and the program is made to
// repaint until its writes no longer get through; the signal still ends it at once: SIGTERM
// and SIGHUP through the loop, SIGUSR1 through the handler that gives the terminal back, whose
// write must not wait either.
TEST(Reliability, SignalsThatEndTheProgramEndItAtOnceWhileTheTerminalDoesNotRead) {
  for (const int signal : {SIGTERM, SIGHUP, SIGUSR1}) {
    SCOPED_TRACE(signal);
    PtySession session(program());
    bringTo(session, waits()[0]);
    const pid_t pid = session.programPid();
    // Each resize repaints in full (more than 100 bytes even for the blank title screen); once
    // three in a row get less than that through, the terminal is full.
    int stalled = 0;
    for (int i = 0; i < 2000 && stalled < 3; ++i) {
      const std::uint64_t before = processCounter(pid, "wchar:");
      session.resize(i % 2 == 0 ? 30 : 25, i % 2 == 0 ? 100 : 80);
      const auto deadline = std::chrono::steady_clock::now() + session.bound(200ms);
      while (processCounter(pid, "wchar:") < before + 100 &&
             std::chrono::steady_clock::now() < deadline) {
        poll(nullptr, 0, 1);
      }
      stalled = processCounter(pid, "wchar:") < before + 100 ? stalled + 1 : 0;
    }
    ASSERT_EQ(stalled, 3) << "the terminal never filled: " << processCounter(pid, "wchar:");
    const auto sent = std::chrono::steady_clock::now();
    session.signal(signal);
    const auto status = session.waitExitWithoutReading(5s);
    const auto took = std::chrono::steady_clock::now() - sent;
    ASSERT_EQ(status, 128 + signal);
    std::cout << "ended " << std::chrono::duration<double, std::milli>(took).count()
              << " ms after the signal, the terminal not reading\n";
    EXPECT_TRUE(sameSettings(session.settingsNow(), session.settingsBefore()));
    EXPECT_FALSE(session.nonBlockingNow());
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
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return s.row(21) == statementRows().at(21); }));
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
  const auto rows = outOfRangeRows("0");
  EXPECT_TRUE(session.waitFor([&](const VtermScreen& s) { return rowsAre(s, rows); }));
  expectRows(session.screen(), rows);
  session.send("x");
  ASSERT_TRUE(session.waitForRow(8, AccuracyQuestion));
}

}  // namespace
}  // namespace wheelbase::testing
