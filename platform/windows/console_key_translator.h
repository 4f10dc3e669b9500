#pragma once

#include <cstdint>
#include <optional>

#include "host/key_press.h"

namespace wheelbase {

// A key event of the Windows console's input as its KEY_EVENT_RECORD gives it, in plain
// types, so that the translation is the same in memory on any machine.
struct ConsoleKeyEvent {
  bool keyDown = true;
  std::uint16_t repeatCount = 1;
  std::uint16_t virtualKey = 0;
  std::uint16_t scanCode = 0;   // the keyboard's own scan code
  char16_t character = 0;       // a UTF-16 code unit, 0 for none
  std::uint32_t modifiers = 0;  // the control key state
};

// The same key press, so many times.
struct ConsoleKeys {
  KeyPress key;
  int count = 1;
  friend bool operator==(const ConsoleKeys&, const ConsoleKeys&) = default;
};

// Turns console key events into PC key presses: a key with a character gives it (through the
// code page 437 table above ASCII, or a key without a character when it has no code there)
// with the key's scan code; the PC's keys without a character (arrows, Home to Del, F1 to
// F12, Alt with a letter or a digit) give character 0 and their PC scan code; Esc is Esc even
// in a record without its character. Releases, modifiers alone and dead keys give nothing, but
// for the character typed on the keypad with Alt held, which arrives when Alt is released.
class ConsoleKeyTranslator {
 public:
  // The control key state's flags.
  static constexpr std::uint32_t RightAlt = 0x0001;
  static constexpr std::uint32_t LeftAlt = 0x0002;
  static constexpr std::uint32_t RightCtrl = 0x0004;
  static constexpr std::uint32_t LeftCtrl = 0x0008;
  static constexpr std::uint32_t Shift = 0x0010;
  static constexpr std::uint32_t Enhanced = 0x0100;  // a grey key, not the keypad's
  // The virtual keys looked at by themselves.
  static constexpr std::uint16_t VkTab = 0x09;
  static constexpr std::uint16_t VkAlt = 0x12;
  static constexpr std::uint16_t VkTwo = 0x32;

  static std::optional<ConsoleKeys> translate(const ConsoleKeyEvent& event);

 private:
  static std::optional<ConsoleKeys> character(char16_t unit, std::uint16_t scanCode, int count);
};

}  // namespace wheelbase
