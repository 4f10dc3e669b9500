/*
 * Runs ConsoleKeyTranslator::translate over a table of single console events and compares each
 * result with the key presses a PC program expects. The builders down and up make the events,
 * pressed makes the expected result, and each table row becomes a test of its own. Rows share no
 * state, since translate is called on the class and sees one event at a time.
 */
#include "platform/windows/console_key_translator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wheelbase {
namespace {

using T = ConsoleKeyTranslator;

constexpr std::uint32_t Alt = T::LeftAlt;
// Windows reports AltGr as left Ctrl and right Alt together. Right Alt without Ctrl counts as
// plain Alt: RightAltX expects the key without its character, while AltGrQ expects the '@' it
// types.
constexpr std::uint32_t AltGr = T::LeftCtrl | T::RightAlt;

// What a console's records carry for the keys of a US and a German PC keyboard: virtual
// key, the keyboard's scan code, the character.
ConsoleKeyEvent down(std::uint16_t virtualKey, std::uint16_t scanCode, char16_t character,
                     std::uint32_t modifiers = 0, std::uint16_t repeat = 1) {
  // The event's fields stand in another order than the parameters: pressed or released, repeat
  // count, virtual key, scan code, character, modifiers. Several are plain integers, so a swapped
  // pair could compile unnoticed.
  return {true, repeat, virtualKey, scanCode, character, modifiers};
}
// A release is given no modifiers, so the row where Alt's release carries a character differs from
// an ordinary release only in its key codes and character, not in an Alt flag.
ConsoleKeyEvent up(std::uint16_t virtualKey, std::uint16_t scanCode, char16_t character) {
  return {false, 1, virtualKey, scanCode, character, 0};
}
ConsoleKeys pressed(std::uint8_t character, std::uint8_t scanCode, int count = 1) {
  return {{character, ScanCode{scanCode}}, count};
}

struct TranslateCase {
  const char* name;
  ConsoleKeyEvent event;
  // Empty means no key press at all, which is not the same as pressed(0, 0), a press with neither
  // character nor scan code. The two halves of an emoji show the difference: the first gives
  // nothing and the second gives pressed(0, 0), so the pair counts as one key.
  std::optional<ConsoleKeys> keys;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row. The
// character is cast because a char16_t does not print as a character on a narrow stream, and from
// C++20 on does not compile there.
void PrintTo(const TranslateCase& c, std::ostream* out) {
  *out << c.name << ": vk " << c.event.virtualKey << " scan " << c.event.scanCode << " char "
       << static_cast<unsigned>(c.event.character);
}

class ConsoleKeyTranslatorTable : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(ConsoleKeyTranslatorTable, GivesThePcKeyPresses) {
  // Compares the whole optional, so a wrong repeat count fails just as a wrong character or scan
  // code does.
  EXPECT_EQ(ConsoleKeyTranslator::translate(GetParam().event), GetParam().keys);
}

// Most keys keep their scan code, but some are renumbered: F11 goes from 87 to 133 and F12 from 88
// to 134, while Alt adds 118 along the digit row, so Alt1 goes from 2 to 120 and Alt0 from 11 to
// 129. With Alt held, the Enhanced flag separates the arrow keys from the keypad: AltUpIsUp has it
// and gives 72, AltKeypadRight lacks it and gives nothing. The lambda turns each row's name into
// its test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, ConsoleKeyTranslatorTable,
    ::testing::Values(
        // Characters with the key's scan code; the PC's control keys are their characters.
        TranslateCase{"Letter", down(0x41, 30, u'a'), pressed('a', 30)},
        TranslateCase{"Digit", down(0x31, 2, u'1'), pressed('1', 2)},
        TranslateCase{"Point", down(0xBE, 52, u'.'), pressed('.', 52)},
        TranslateCase{"Enter", down(0x0D, 28, u'\r'), pressed(13, 28)},
        TranslateCase{"KeypadEnter", down(0x0D, 28, u'\r', T::Enhanced), pressed(13, 28)},
        TranslateCase{"Backspace", down(0x08, 14, u'\b'), pressed(8, 14)},
        TranslateCase{"Esc", down(0x1B, 1, u'\x1b'), pressed(27, 1)},
        TranslateCase{"EscWithoutItsCharacter", down(0x1B, 1, 0), pressed(27, 1)},
        TranslateCase{"EscWithoutItsScanCode", down(0x1B, 0, 0), pressed(27, 1)},
        TranslateCase{"Tab", down(0x09, 15, u'\t'), pressed(9, 15)},
        TranslateCase{"CtrlC", down(0x43, 46, u'\x03', T::LeftCtrl), pressed(3, 46)},
        // Above ASCII through code page 437; a character it lacks is a key without one.
        TranslateCase{"UmlautU", down(0xBA, 26, u'\u00fc'), pressed(0x81, 26)},
        TranslateCase{"Euro", down(0x45, 18, u'\u20ac', AltGr), pressed(0, 0)},
        TranslateCase{"Cjk", down(0, 0, u'\u4e2d'), pressed(0, 0)},
        TranslateCase{"FirstHalfOfAnEmoji", down(0, 0, u'\xd83d'), std::nullopt},
        TranslateCase{"SecondHalfOfAnEmoji", down(0, 0, u'\xde00'), pressed(0, 0)},
        // AltGr types what it makes.
        TranslateCase{"AltGrQ", down(0x51, 16, u'@', AltGr), pressed('@', 16)},
        TranslateCase{"AltGr7", down(0x37, 8, u'{', AltGr), pressed('{', 8)},
        // The PC's keys without a character, by their PC scan code.
        TranslateCase{"Up", down(0x26, 72, 0, T::Enhanced), pressed(0, 72)},
        TranslateCase{"Down", down(0x28, 80, 0, T::Enhanced), pressed(0, 80)},
        TranslateCase{"Left", down(0x25, 75, 0, T::Enhanced), pressed(0, 75)},
        TranslateCase{"Right", down(0x27, 77, 0, T::Enhanced), pressed(0, 77)},
        TranslateCase{"Home", down(0x24, 71, 0), pressed(0, 71)},
        TranslateCase{"End", down(0x23, 79, 0), pressed(0, 79)},
        TranslateCase{"PageUp", down(0x21, 73, 0), pressed(0, 73)},
        TranslateCase{"PageDown", down(0x22, 81, 0), pressed(0, 81)},
        TranslateCase{"Insert", down(0x2D, 82, 0), pressed(0, 82)},
        TranslateCase{"Delete", down(0x2E, 83, 0), pressed(0, 83)},
        TranslateCase{"KeypadFive", down(0x0C, 76, 0), pressed(0, 76)},
        TranslateCase{"F1", down(0x70, 59, 0), pressed(0, 59)},
        TranslateCase{"F10", down(0x79, 68, 0), pressed(0, 68)},
        TranslateCase{"F11", down(0x7A, 87, 0), pressed(0, 133)},
        TranslateCase{"F12", down(0x7B, 88, 0), pressed(0, 134)},
        TranslateCase{"ShiftTab", down(0x09, 15, u'\t', T::Shift), pressed(0, 15)},
        TranslateCase{"CtrlAt", down(0x32, 3, 0, T::LeftCtrl | T::Shift), pressed(0, 3)},
        // Alt with a letter or a digit, by the key's place (the German Z is the US Y).
        TranslateCase{"AltQ", down(0x51, 16, u'q', Alt), pressed(0, 16)},
        TranslateCase{"AltM", down(0x4D, 50, u'm', Alt), pressed(0, 50)},
        TranslateCase{"AltGermanZ", down(0x5A, 21, u'z', Alt), pressed(0, 21)},
        TranslateCase{"RightAltX", down(0x58, 45, u'x', T::RightAlt), pressed(0, 45)},
        TranslateCase{"Alt1", down(0x31, 2, u'1', Alt), pressed(0, 120)},
        TranslateCase{"Alt0", down(0x30, 11, u'0', Alt), pressed(0, 129)},
        TranslateCase{"AltEquals", down(0xBB, 13, u'=', Alt), pressed(0, 131)},
        TranslateCase{"AltPointIsThePoint", down(0xBE, 52, u'.', Alt), pressed('.', 52)},
        TranslateCase{"AltUpIsUp", down(0x26, 72, 0, Alt | T::Enhanced), pressed(0, 72)},
        // The repeat count.
        TranslateCase{"HeldDigit", down(0x35, 6, u'5', 0, 3), pressed('5', 6, 3)},
        TranslateCase{"HeldDown", down(0x28, 80, 0, T::Enhanced, 4), pressed(0, 80, 4)},
        TranslateCase{"NoRepeatCount", down(0x41, 30, u'a', 0, 0), pressed('a', 30)},
        // No key: releases, modifiers alone, dead keys; the keypad's digits with Alt held,
        // whose character comes with the release of Alt.
        TranslateCase{"Release", up(0x41, 30, u'a'), std::nullopt},
        TranslateCase{"Shift", down(0x10, 42, 0, T::Shift), std::nullopt},
        TranslateCase{"Ctrl", down(0x11, 29, 0, T::LeftCtrl), std::nullopt},
        TranslateCase{"AltAlone", down(0x12, 56, 0, Alt), std::nullopt},
        TranslateCase{"CapsLock", down(0x14, 58, 0), std::nullopt},
        TranslateCase{"DeadCircumflex", down(0xDC, 41, 0), std::nullopt},
        TranslateCase{"AltKeypad6", down(0x66, 77, 0, Alt), std::nullopt},
        TranslateCase{"AltKeypadRight", down(0x27, 77, 0, Alt), std::nullopt},
        TranslateCase{"AltKeypad0", down(0x2D, 82, 0, Alt), std::nullopt},
        TranslateCase{"AltReleasedWithAChar", up(0x12, 56, u'\u00e9'), pressed(0x82, 0)},
        TranslateCase{"AltReleasedAlone", up(0x12, 56, 0), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wheelbase
