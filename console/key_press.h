#pragma once

#include <cstdint>

namespace wheelbase {

// One key press with the values of the PC keyboard: a character code, 0 for a key without a
// character (cursor keys, function keys, Alt with a letter), which is then known by its scan code.
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// PC scan codes of the keys without a character that the system names.
struct ScanCode {
  static constexpr std::uint8_t LeftArrow = 75;
};

}  // namespace wheelbase
