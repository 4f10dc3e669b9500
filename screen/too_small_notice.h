#pragma once

#include <string>
#include <vector>

#include "screen/text_screen.h"

namespace wheelbase {

// What a terminal too small for the screen shows instead: the size needed and the size it
// has, wrapped at word boundaries into the terminal's width, in the longest wording that fits;
// and what replaces the notice when the run ends.
class TooSmallNotice {
 public:
  // The notice's rows from the top, none wider than the terminal and no more than it has.
  static std::vector<std::string> lines(ScreenSize needed, ScreenSize terminal);
  // The screen's text as plain lines of code page 437 codes: each row without its trailing
  // blanks and cut at `columns`, the blank rows at the end left out.
  static std::vector<std::string> finalText(const TextScreen& screen, int columns);
};

}  // namespace wheelbase
