#pragma once

#include <cstdint>
#include <string_view>

#include "host/platform.h"

namespace wheelbase {

// Whether the program waits for a key before it ends. A console window opened for the program
// alone (a double-click in Explorer, a file dropped on the .exe, a shortcut: the program is
// the only process attached to it) closes the moment the program ends, and a message, an error
// report or the command line's answers would go with it unread; a console shared with a shell
// stays, so from there the program never waits.
class ClosingPause {
 public:
  static constexpr std::string_view Message = "Press any key to close this window.";

  // `processesOnConsole`: how many processes the console has, this one included; 0 without a
  // console. `outputOnConsole`: whether standard output is the console (the command line's
  // answers into a file or a pipe are read there, not in the window).
  static bool wanted(RunEnd how, std::uint32_t processesOnConsole, bool outputOnConsole);
};

}  // namespace wheelbase
