#include "platform/windows/console_key_event_text.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

// Key events as a console sends them, with the codes Windows documents for each key.
TEST(ConsoleKeyEventText, SaysEachFieldOfAKeyEventInHex) {
  const struct {
    ConsoleKeyEvent event;
    std::optional<std::string> text;
  } cases[] = {
      {{true, 1, 0x41, 0x1E, u'a', 0}, "vk 41 sc 1e ch 0061 cks 0000"},    // a
      {{true, 1, 0x70, 0x3B, 0, 0}, "vk 70 sc 3b ch 0000 cks 0000"},       // F1
      {{true, 1, 0x26, 0x48, 0, 0x0100}, "vk 26 sc 48 ch 0000 cks 0100"},  // Up, an enhanced key
      {{true, 1, 0x10, 0x2A, 0, 0x0010}, "vk 10 sc 2a ch 0000 cks 0010"},  // Shift alone
      // AltGr+E on a German layout: Left Ctrl and Right Alt, and the euro sign
      {{true, 1, 0x45, 0x12, u'\u20ac', 0x0009}, "vk 45 sc 12 ch 20ac cks 0009"},
      // Alt let go after Alt+Numpad 130: the character comes with the key-up
      {{false, 1, 0x12, 0x38, u'\u00e9', 0}, "vk 12 sc 38 ch 00e9 cks 0000 up"},
      // a key-up says nothing of a key, with its character as Windows gives it or without
      {{false, 1, 0x41, 0x1E, u'a', 0}, std::nullopt},
      {{false, 1, 0x12, 0x38, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("nothing"));
    EXPECT_EQ(ConsoleKeyEventText::of(c.event), c.text);
  }
}

}  // namespace
}  // namespace wheelbase
