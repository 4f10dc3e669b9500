#pragma once

namespace wheelbase {

// How a caller tells the endings apart: 0 after the farewell screen, the run-time error's
// number after its report, these after a failed start or a terminal that went away.
struct ExitStatus {
  static constexpr int Normal = 0;
  static constexpr int StartUpFailed = 1;
  static constexpr int TerminalLost = 1;
  static constexpr int SignalBase = 128;  // plus the signal's number
};

}  // namespace wheelbase
