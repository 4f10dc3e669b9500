#include "platform/windows/closing_pause.h"

namespace wheelbase {
namespace {

// Whether the end leaves something in the window to be read.
bool leavesAMessage(RunEnd how, bool outputOnConsole) {
  switch (how) {
    case RunEnd::Report:
    case RunEnd::Refusal:
    case RunEnd::Fault:
      return true;
    case RunEnd::Answers:
      return outputOnConsole;
    case RunEnd::Farewell:     // the farewell was shown for its five seconds
    case RunEnd::Interrupted:  // the window is closing, or the console is gone
      return false;
  }
  return false;
}

}  // namespace

bool ClosingPause::wanted(RunEnd how, std::uint32_t processesOnConsole, bool outputOnConsole) {
  return processesOnConsole == 1 && leavesAMessage(how, outputOnConsole);
}

}  // namespace wheelbase
