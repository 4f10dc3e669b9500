#include "platform/windows/closing_pause.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

TEST(ClosingPause, OnlyAConsoleOfItsOwnWaitsAndOnlyAfterAMessage) {
  const struct {
    RunEnd how;
    bool waitsWhenAlone;  // the console's only process: opened for it, it closes with it
  } cases[] = {{RunEnd::Report, true},
               {RunEnd::Refusal, true},
               {RunEnd::Fault, true},
               {RunEnd::Farewell, false},
               {RunEnd::Interrupted, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    EXPECT_EQ(ClosingPause::wanted(c.how, 1), c.waitsWhenAlone);
    // Started from cmd, PowerShell or a script, whose console stays; or without a console.
    EXPECT_FALSE(ClosingPause::wanted(c.how, 2));
    EXPECT_FALSE(ClosingPause::wanted(c.how, 3));
    EXPECT_FALSE(ClosingPause::wanted(c.how, 0));
  }
}

}  // namespace
}  // namespace wheelbase
