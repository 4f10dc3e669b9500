/*
 * Runs small lambdas as the program through Lifecycle on a fake platform, and checks the returned
 * status, the text on each stream and the screen, and how often the terminal was taken and handed
 * back. The cases go from the orderly end through refused starts, run-time errors and
 * interruptions to unexpected exceptions. The fixture's platform keeps its counters and text
 * between runs within one test, so later checks either count on from earlier ones or clear the
 * text first.
 */
#include "app/lifecycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::rowWith;

// A lifecycle on the in-memory parts; the display keeps what was last shown.
class LifecycleTest : public ::testing::Test {
 protected:
  // Each call builds a new Lifecycle, while the platform stays the same.
  int run(const Lifecycle::Program& program) { return Lifecycle(platform).run(program); }

  testing::CopyingDisplay display;
  testing::ScriptedKeys keys;
  testing::FakeTimeSource time{{1000.0L}};
  testing::FakePlatform platform{display, keys, time};
};

TEST_F(LifecycleTest, TheProgramRunsOnTheTakenTerminalAndTheOrderlyEndIsStatus0) {
  bool ran = false;
  EXPECT_EQ(run([&](TextScreen& screen, Keyboard&, Clock&) {
              ran = true;
              // Checked inside the program: the terminal is already taken and not yet handed back
              // while it runs.
              EXPECT_EQ(platform.takenOver, 1);
              EXPECT_EQ(platform.handedBack, 0);
              EXPECT_EQ(screen.size(), (ScreenSize{25, 80}));
            }),
            0);
  EXPECT_TRUE(ran);
  EXPECT_EQ(platform.handedBack, 1);
  EXPECT_EQ(platform.standardOutput + platform.standardError, "");
}

TEST_F(LifecycleTest, AFailedStartUpCheckEndsWithItsMessageAndStatus1BeforeTheTerminal) {
  platform.problem = "standard input and output must be a terminal";
  // Shared by the three refused starts below; if it is ever called, the test fails.
  auto never = [](TextScreen&, Keyboard&, Clock&) { ADD_FAILURE() << "the program ran"; };
  EXPECT_EQ(run(never), 1);
  EXPECT_EQ(platform.standardError,
            "wheelbase-speed: standard input and output must be a terminal\n");

  // Each obstacle is lifted before the next is set, so every run has just one reason to fail.
  platform.problem.reset();
  platform.memoryGranted = false;
  EXPECT_EQ(run(never), 1);
  // This message goes to standard output, without the program's name or a line end, unlike the
  // other two refusals.
  EXPECT_EQ(platform.standardOutput, "Program too big to fit in memory");
  EXPECT_EQ(platform.takenOver, 0);

  platform.memoryGranted = true;
  // Emptied because it still holds the first refusal's message.
  platform.standardError.clear();
  platform.refusal = "cannot watch for signals: Too many open files";
  EXPECT_EQ(run(never), 1);
  EXPECT_EQ(platform.standardError, "wheelbase-speed: " + *platform.refusal + "\n");
  // Neither count can be negative, so a sum of 0 means that a refused take-over is not counted as
  // taken and nothing is handed back.
  EXPECT_EQ(platform.takenOver + platform.handedBack, 0);
}

TEST_F(LifecycleTest, ReportLineHasTheNumberFormatsBlanks) {
  // A number brings a blank on either side, so 6 before " at" shows two blanks and the line ends
  // in one.
  EXPECT_EQ(Lifecycle::reportLine(RuntimeErrorNumber::Overflow, ErrorLocation::StoreReduction),
            "Error 6  at pgm-ctr: 3 ");
  EXPECT_EQ(Lifecycle::reportLine(RuntimeErrorNumber::OutOfStringSpace, ErrorLocation::MoveCursor),
            "Error 14  at pgm-ctr: 1 ");
}

TEST_F(LifecycleTest, ARunTimeErrorAbandonsTheStepIsReportedBelowTheCursorAndEndsWithItsNumber) {
  bool after = false;
  EXPECT_EQ(run([&](TextScreen& screen, Keyboard&, Clock&) {
              screen.moveCursor(13, 1);
              screen.moveCursor(26, 1);  // outside the grid: the screen meets run-time error 5
              after = true;
            }),
            5);
  EXPECT_FALSE(after) << "the step went on after its run-time error";
  // The rows count from 0 and the cursor from 1: rows[12] is row 13, where the cursor stood, and
  // the report goes to row 14.
  EXPECT_EQ(display.rows[12], std::string(80, ' '));
  EXPECT_EQ(display.rows[13], rowWith(1, "Error 5  at pgm-ctr: 1 "));
  // The report has 23 characters from column 1, its last blank included, so the cursor stops at
  // column 24.
  EXPECT_EQ(display.cursor, (ScreenPosition{14, 24}));
  EXPECT_EQ(platform.handedBack, 1);
}

TEST_F(LifecycleTest, AReportOnRow24ScrollsFirst) {
  EXPECT_EQ(run([](TextScreen& screen, Keyboard&, Clock&) {
              screen.moveCursor(24, 1);
              screen.writeChars("last");
              screen.moveCursor(30, 1);
            }),
            5);
  // "last" was written on row 24, rows[23]; the scroll moves it up one row and the report takes
  // its place.
  EXPECT_EQ(display.rows[22], rowWith(1, "last"));
  EXPECT_EQ(display.rows[23], rowWith(1, "Error 5  at pgm-ctr: 1 "));
}

TEST_F(LifecycleTest, ASignalOrTheTerminalGoneEndsWithItsStatusAndTheTerminalHandedBack) {
  const struct {
    RunInterrupted interruption;
    int status;
  } cases[] = {
      {RunInterrupted(RunInterrupted::Cause::Terminate), 143},  // SIGTERM, a log-off on Windows
      {RunInterrupted(RunInterrupted::Cause::HangUp), 129},     // SIGHUP, a closed console window
      {RunInterrupted::terminalLost(), 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The platform is shared by the cases, so the count is compared with its value before this
    // run.
    const int handedBack = platform.handedBack;
    EXPECT_EQ(run([&](TextScreen&, Keyboard&, Clock&) { throw c.interruption; }), c.status);
    EXPECT_EQ(platform.handedBack, handedBack + 1);
  }
  EXPECT_EQ(platform.standardError, "");
}

TEST_F(LifecycleTest, AnUnexpectedExceptionIsOneLineOnStandardErrorAfterTheTerminalIsBack) {
  EXPECT_EQ(run([](TextScreen&, Keyboard&, Clock&) { throw std::logic_error("a broken rule"); }),
            ExitStatus::InternalFault);
  EXPECT_EQ(platform.standardError, "wheelbase-speed: internal fault: a broken rule\n");
  // The message must wait for the hand-back; nothing may be written while the terminal is still
  // taken.
  EXPECT_EQ(platform.writtenOnTheTerminal, 0);
  EXPECT_EQ(platform.handedBack, 1);

  // An int is no std::exception and has no what(), yet it must end with the same status and the
  // terminal handed back.
  EXPECT_EQ(run([](TextScreen&, Keyboard&, Clock&) { throw 42; }), ExitStatus::InternalFault);
  EXPECT_EQ(platform.handedBack, 2);
}

// The platform hears once how the run ended, with the terminal already handed back: a console
// opened for the program alone keeps a message or a report readable by that.
TEST_F(LifecycleTest, ThePlatformIsToldHowTheRunEndedOnceTheTerminalIsBack) {
  using Program = Lifecycle::Program;
  const Program farewell = [](TextScreen&, Keyboard&, Clock&) {};
  const Program error = [](TextScreen&, Keyboard&, Clock&) {
    throw RuntimeError(RuntimeErrorNumber::Overflow, ErrorLocation::StoreReduction);
  };
  const Program signal = [](TextScreen&, Keyboard&, Clock&) {
    throw RunInterrupted(RunInterrupted::Cause::HangUp);
  };
  const Program lost = [](TextScreen&, Keyboard&, Clock&) { throw RunInterrupted::terminalLost(); };
  const Program fault = [](TextScreen&, Keyboard&, Clock&) { throw std::logic_error("broken"); };
  const struct {
    const char* name;
    std::optional<std::string> problem;
    bool memoryGranted;
    std::optional<std::string> refusal;
    // The refused rows use farewell, which would end orderly if it ran, so Refusal can only come
    // from the start-up.
    const Program& program;
    RunEnd how;
  } cases[] = {
      {"farewell", {}, true, {}, farewell, RunEnd::Farewell},
      {"error report", {}, true, {}, error, RunEnd::Report},
      {"no terminal", "no terminal", true, {}, farewell, RunEnd::Refusal},
      {"no memory", {}, false, {}, farewell, RunEnd::Refusal},
      {"not taken over", {}, true, "no descriptor", farewell, RunEnd::Refusal},
      {"signal", {}, true, {}, signal, RunEnd::Interrupted},
      {"terminal gone", {}, true, {}, lost, RunEnd::Interrupted},
      {"internal fault", {}, true, {}, fault, RunEnd::Fault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new platform for each row, so that ends starts empty; the display, keys and time are
    // shared.
    testing::FakePlatform fresh{display, keys, time};
    fresh.problem = c.problem;
    fresh.memoryGranted = c.memoryGranted;
    fresh.refusal = c.refusal;
    Lifecycle(fresh).run(c.program);
    // Comparing with a list of one checks both the kind of end and that it was told exactly once.
    EXPECT_EQ(fresh.ends, std::vector<RunEnd>{c.how});
    EXPECT_EQ(fresh.endedOnTheTerminal, 0);
  }
}

}  // namespace
}  // namespace wheelbase
