#include "platform/windows/closing_pause.h"

namespace wheelbase {
namespace {

// Whether the end leaves a message to be read.
bool leavesAMessage(RunEnd how) {
  switch (how) {
    case RunEnd::Report:
    case RunEnd::Refusal:
    case RunEnd::Fault:
      return true;
    case RunEnd::Farewell:     // the farewell was shown for its five seconds
    case RunEnd::Interrupted:  // the window is closing, or the console is gone
      return false;
  }
  return false;
}

}  // namespace

bool ClosingPause::wanted(RunEnd how, std::uint32_t processesOnConsole) {
  return processesOnConsole == 1 && leavesAMessage(how);
}

}  // namespace wheelbase
