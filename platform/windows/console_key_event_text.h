#pragma once

#include <optional>
#include <string>

#include "platform/windows/console_key_translator.h"

namespace wheelbase {

// A console key event as the key-code viewer shows it, in the console's own terms and in hex:
// "vk 41 sc 1e ch 0061 cks 0000" (virtual-key code, scan code, the UTF-16 character, the
// control-key state), and " up" after a key-up. No I/O.
class ConsoleKeyEventText {
 public:
  // The event's text; nothing for a key-up, which says nothing of a key, but Alt's with a
  // character (Alt+Numpad's).
  static std::optional<std::string> of(const ConsoleKeyEvent& event);
};

}  // namespace wheelbase
