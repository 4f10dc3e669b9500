// wheelbase-speed --self-test on a terminal: its progress shown while it works, as one line
// rewritten in place, then cleared for the record.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

TEST(SelfTestOnATerminal, ShowsItsProgressThenLeavesOnlyTheRecord) {
  PtySession::Options options = program();
  options.arguments = {"--self-test"};
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& s) { return s.row(24).starts_with("Result:       PASSED"); }, 120s));
  EXPECT_EQ(session.waitExit(), 0);
  const std::string sent(session.receivedSince(0));
  EXPECT_NE(sent.find("\rwheelbase-speed: self-test, 100% of the values"), std::string::npos);
  EXPECT_EQ(sent.find("% of the values\n"), std::string::npos) << "a progress line left behind";
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(session.screen().row(r).find("% of the values"), std::string::npos) << r;
  }
}

}  // namespace
}  // namespace wheelbase::testing
