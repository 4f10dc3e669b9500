#include "app/lifecycle.h"

#include <gtest/gtest.h>

#include <functional>

#include "console/text_screen.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::FakePlatform;
using testing::ProcessEnded;

int endStatus(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProcessEnded& ended) {
    return ended.status;
  }
  ADD_FAILURE() << "the process did not end";
  return -1;
}

TEST(Lifecycle, StartUpPreparesTheTerminalWhenBothChecksPass) {
  FakePlatform platform;
  Lifecycle lifecycle(platform);
  lifecycle.startUp();
  EXPECT_EQ(platform.prepared, 1);
  EXPECT_EQ(platform.standardOutput + platform.standardError, "");
}

TEST(Lifecycle, NoTerminalEndsWithOneLineOnStandardErrorAndStatus1) {
  FakePlatform platform;
  platform.problem = "wheelbase-speed: standard input and output must be a terminal";
  Lifecycle lifecycle(platform);
  EXPECT_EQ(endStatus([&] { lifecycle.startUp(); }), 1);
  EXPECT_EQ(platform.standardError, *platform.problem + "\n");
  EXPECT_EQ(platform.prepared, 0);
  EXPECT_EQ(platform.handedBack, 0);
}

TEST(Lifecycle, MemoryRefusedEndsWithItsMessageAndStatus1) {
  FakePlatform platform;
  platform.memoryGranted = false;
  Lifecycle lifecycle(platform);
  EXPECT_EQ(endStatus([&] { lifecycle.startUp(); }), 1);
  EXPECT_EQ(platform.standardOutput, "Program too big to fit in memory");
  EXPECT_EQ(platform.prepared, 0);
}

TEST(Lifecycle, OrderlyEndHandsTheTerminalBackWithStatus0) {
  FakePlatform platform;
  Lifecycle lifecycle(platform);
  lifecycle.startUp();
  EXPECT_EQ(endStatus([&] { lifecycle.orderlyEnd(); }), 0);
  EXPECT_EQ(platform.handedBack, 1);
}

TEST(Lifecycle, ReportLineHasTheNumberFormatsBlanks) {
  EXPECT_EQ(Lifecycle::reportLine(RuntimeErrorNumber::Overflow, ErrorLocation::StoreReduction),
            "Error 6  at pgm-ctr: 3 ");
  EXPECT_EQ(Lifecycle::reportLine(RuntimeErrorNumber::OutOfStringSpace, ErrorLocation::MoveCursor),
            "Error 14  at pgm-ctr: 1 ");
}

// A lifecycle whose run-time errors are reported on an in-memory screen.
class ReportingLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { lifecycle.reportOn(screen); }

  FakePlatform platform;
  Lifecycle lifecycle{platform};
  testing::CountingDisplay display;
  TextScreen screen{80, 25, display, lifecycle};
};

TEST_F(ReportingLifecycle, ARunTimeErrorIsReportedBelowTheCursorAndEndsWithItsNumber) {
  screen.moveCursor(13, 1);
  EXPECT_EQ(endStatus([&] {
              lifecycle.runtimeError(RuntimeErrorNumber::Overflow, ErrorLocation::StoreReduction);
            }),
            6);
  EXPECT_EQ(testing::rowText(screen, 13), std::string(80, ' '));
  EXPECT_EQ(testing::rowText(screen, 14), testing::rowWith(1, "Error 6  at pgm-ctr: 3 "));
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{14, 24}));
  EXPECT_EQ(platform.handedBack, 1);
}

TEST_F(ReportingLifecycle, AReportOnRow24ScrollsFirst) {
  screen.moveCursor(24, 1);
  screen.writeChars("last");
  endStatus([&] { screen.moveCursor(30, 1); });
  EXPECT_EQ(testing::rowText(screen, 23), testing::rowWith(1, "last"));
  EXPECT_EQ(testing::rowText(screen, 24), testing::rowWith(1, "Error 5  at pgm-ctr: 1 "));
}

}  // namespace
}  // namespace wheelbase
