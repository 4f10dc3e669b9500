// The real binary at the edges of real terminals: keys typed early or in unusual forms,
// locales, a terminal left in an odd state, small terminals and scarce descriptors.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

const std::string Speed12 = blanks(19) + "ESTIMATED Equivalent Speed =  37.5 mph";

TEST(TerminalEdges, AnEntryTypedWhileTheProgramStartsEndsWithItsEnter) {
  auto options = program();
  options.typedAhead = "12\r";  // cooked mode turns this CR into LF
  PtySession session(options);
  ASSERT_TRUE(session.waitForRow(18, Speed12));
  EXPECT_EQ(session.screen().row(12), row(1, Prompt + "12"));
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
    ASSERT_TRUE(session.waitForRow(23, blanks(19) + "-Press any key to continue-"));
    session.send(c.key);
    ASSERT_TRUE(session.waitFor(
        [](const VtermScreen& s) { return titleShown(s) && s.row(23) == blanks(80); }));
    session.send("12\r");
    ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
    session.send(c.key);
    ASSERT_TRUE(session.waitForRow(23, RunAgainQuestion));
  }
}

}  // namespace
}  // namespace wheelbase::testing
