/*
 * Turns a console key event into one line of named hex fields, or into nothing for an ordinary key
 * release.
 */
#include "platform/windows/console_key_event_text.h"

#include <cstdint>

namespace wheelbase {
namespace {

// `value` in `digits` hex digits.
std::string hex(std::uint32_t value, int digits) {
  constexpr char Digits[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(digits), '0');
  // Fills from the last digit backwards, four bits each; bits beyond `digits` are dropped.
  for (int at = digits - 1; at >= 0; --at, value >>= 4) {
    text[static_cast<std::size_t>(at)] = Digits[value & 0xF];
  }
  return text;
}

// Each field: its name, its value, how many hex digits it takes.
struct Field {
  const char* name;
  std::uint32_t value;
  int digits;
};

}  // namespace

std::optional<std::string> ConsoleKeyEventText::of(const ConsoleKeyEvent& event) {
  // A character composed with Alt and the numeric keypad arrives on the release of Alt, so that
  // release is kept.
  const bool altNumpad = event.virtualKey == ConsoleKeyTranslator::VkAlt && event.character != 0;
  if (!event.keyDown && !altNumpad) return std::nullopt;
  const Field fields[] = {{"vk", event.virtualKey, 2},
                          {"sc", event.scanCode, 2},
                          {"ch", event.character, 4},
                          {"cks", event.modifiers, 4}};
  // Esc pressed without modifiers gives "vk 1b sc 01 ch 001b cks 0000".
  std::string text;
  for (const Field& field : fields) {
    if (!text.empty()) text += ' ';
    text += field.name;
    text += ' ';
    text += hex(field.value, field.digits);
  }
  if (!event.keyDown) text += " up";
  return text;
}

}  // namespace wheelbase
