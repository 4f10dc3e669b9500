#pragma once

#include <cstdint>

namespace wheelbase {

// The PC scan code of a key: what tells the keys without a character apart. Alt with a letter
// or a digit has the scan code of that key (Alt+Q 16 to Alt+M 50, Alt+1 120 to Alt+= 131).
enum class ScanCode : std::uint8_t {
  None = 0,
  Esc = 1,
  CtrlAt = 3,
  Backspace = 14,
  Tab = 15,  // also Shift+Tab, which has no character
  AltQ = 16,
  Enter = 28,
  F1 = 59,
  F2 = 60,
  F3 = 61,
  F4 = 62,
  F5 = 63,
  F6 = 64,
  F7 = 65,
  F8 = 66,
  F9 = 67,
  F10 = 68,
  Home = 71,
  Up = 72,
  PageUp = 73,
  Left = 75,
  Center = 76,  // the keypad's 5
  Right = 77,
  End = 79,
  Down = 80,
  PageDown = 81,
  Insert = 82,
  Delete = 83,
  Alt1 = 120,
  F11 = 133,
  F12 = 134,
};

// One key press with the values of the PC keyboard: a character code, 0 for a key without a
// character (cursor keys, function keys, Alt with a letter), which is then known by its scan code.
struct KeyPress {
  std::uint8_t character = 0;
  ScanCode scanCode = ScanCode::None;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

}  // namespace wheelbase
