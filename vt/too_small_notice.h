#pragma once

#include <string>
#include <vector>

#include "console/text_screen.h"

namespace wheelbase {

// What a terminal too small for the screen shows instead: the size needed and the size it
// has, wrapped at word boundaries into the terminal's width, in the longest wording that fits.
class TooSmallNotice {
 public:
  // The notice's rows from the top, none wider than the terminal and no more than it has.
  static std::vector<std::string> lines(ScreenSize needed, ScreenSize terminal);
};

}  // namespace wheelbase
