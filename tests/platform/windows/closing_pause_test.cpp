#include "platform/windows/closing_pause.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

TEST(ClosingPause, OnlyAConsoleOfItsOwnWaitsAndOnlyAfterWhatIsLeftToRead) {
  const struct {
    RunEnd how;
    bool outputOnConsole;
    bool waitsWhenAlone;  // the console's only process: opened for it, it closes with it
  } cases[] = {{RunEnd::Report, true, true},    {RunEnd::Refusal, true, true},
               {RunEnd::Refusal, false, true},  {RunEnd::Fault, true, true},
               {RunEnd::Answers, true, true},   {RunEnd::Answers, false, false},
               {RunEnd::Farewell, true, false}, {RunEnd::Interrupted, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    EXPECT_EQ(ClosingPause::wanted(c.how, 1, c.outputOnConsole), c.waitsWhenAlone);
    // Started from cmd, PowerShell or a script, whose console stays; or without a console.
    EXPECT_FALSE(ClosingPause::wanted(c.how, 2, c.outputOnConsole));
    EXPECT_FALSE(ClosingPause::wanted(c.how, 3, c.outputOnConsole));
    EXPECT_FALSE(ClosingPause::wanted(c.how, 0, c.outputOnConsole));
  }
}

}  // namespace
}  // namespace wheelbase
