#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "screen/clock.h"
#include "screen/keyboard.h"
#include "screen/runtime_error.h"
#include "screen/text_screen.h"

namespace wheelbase {

// How a caller tells the endings apart.
struct ExitStatus {
  static constexpr int Normal = 0;          // after the farewell screen
  static constexpr int StartUpFailed = 1;   // no usable terminal, the memory or descriptors refused
  static constexpr int TerminalLost = 1;    // end of input or an error on the terminal
  static constexpr int InternalFault = 70;  // an unexpected exception: a fault of the program
  // Ended from outside: as a shell reports a process ended by SIGHUP (129) or SIGTERM (143).
  static constexpr int HungUp = 129;
  static constexpr int Terminated = 143;
  // A run-time error ends with its own number (5, 6 or 14).
};

// The frame around the program flow: the start-up checks, the terminal taken over for the run
// and handed back, and every way the run ends turned into its exit status.
class Lifecycle {
 public:
  static constexpr const char* MemoryMessage = "Program too big to fit in memory";
  // What runs on the prepared screen, keyboard and clock: the program flow.
  using Program = std::function<void(TextScreen&, Keyboard&, Clock&)>;

  // What the program's keys do while the display shows the too-small notice: dropped, as the
  // calculator's are (nobody sees what they would do), or taken as ever, as the key-code
  // viewer takes them, so that its keys end it at any size and each shows with its own bytes.
  enum class KeysUnderNotice { Dropped, Taken };

  explicit Lifecycle(Platform& platform, KeysUnderNotice keys = KeysUnderNotice::Dropped)
      : platform_(platform), keysUnderNotice_(keys) {}

  // Runs the program once and returns the exit status. The terminal is given back on every
  // way out, and the platform told how the run ended, before this returns.
  int run(const Program& program);

  // The report's line, e.g. "Error 6  at pgm-ctr: 3 ".
  static std::string reportLine(RuntimeErrorNumber number, ErrorLocation location);

 private:
  struct Ending {
    int status;
    RunEnd how;
  };
  Ending runToTheEnd(const Program& program);
  // The end of a failed start-up check, after its message; nothing when both pass.
  std::optional<Ending> startUp();
  Ending runOnTerminal(const Program& program);
  static Ending runtimeError(TextScreen& screen, const RuntimeError& error);
  static Ending endOf(const RunInterrupted& interruption);
  void reportFault(std::string_view what);

  Platform& platform_;
  KeysUnderNotice keysUnderNotice_;
};

}  // namespace wheelbase
