#include "platform/windows/console_key_translator.h"

#include <algorithm>
#include <iterator>

#include "screen/code_page_437.h"

namespace wheelbase {
namespace {

constexpr KeyPress UnknownKey{0, ScanCode::None};

// The PC's keys without a character, by virtual key: the PC scan code the program knows them
// by (the keyboard's own codes differ for F11 and F12).
struct NamedKey {
  std::uint16_t virtualKey;
  ScanCode scanCode;
};
constexpr NamedKey NamedKeys[] = {
    {0x21, ScanCode::PageUp}, {0x22, ScanCode::PageDown}, {0x23, ScanCode::End},
    {0x24, ScanCode::Home},   {0x25, ScanCode::Left},     {0x26, ScanCode::Up},
    {0x27, ScanCode::Right},  {0x28, ScanCode::Down},     {0x2D, ScanCode::Insert},
    {0x2E, ScanCode::Delete}, {0x0C, ScanCode::Center},   {0x70, ScanCode::F1},
    {0x71, ScanCode::F2},     {0x72, ScanCode::F3},       {0x73, ScanCode::F4},
    {0x74, ScanCode::F5},     {0x75, ScanCode::F6},       {0x76, ScanCode::F7},
    {0x77, ScanCode::F8},     {0x78, ScanCode::F9},       {0x79, ScanCode::F10},
    {0x7A, ScanCode::F11},    {0x7B, ScanCode::F12},
};

// Keys whose character some console hosts leave out of the record (wine sends Esc as the
// virtual key alone): the character the key always types.
struct ImpliedCharacter {
  std::uint16_t virtualKey;
  std::uint8_t character;
  ScanCode scanCode;
};
constexpr ImpliedCharacter ImpliedCharacters[] = {
    {0x1B, 27, ScanCode::Esc},
};

// Alt with the key at a letter's or a digit's place: the keyboard's scan codes of those
// places and what the PC adds to them (Alt+Q to Alt+M keep theirs, Alt+1 to Alt+= are 118 on).
struct AltRow {
  std::uint16_t first;
  std::uint16_t last;
  int added;
};
constexpr AltRow AltRows[] = {{16, 25, 0}, {30, 38, 0}, {44, 50, 0}, {2, 13, 118}};

// The keypad's digit keys, on which Alt held types a character by its number.
constexpr std::uint16_t KeypadScanCodes[] = {71, 72, 73, 75, 76, 77, 79, 80, 81, 82};

std::optional<ScanCode> altScanCode(std::uint16_t scanCode) {
  for (const AltRow& row : AltRows) {
    if (scanCode >= row.first && scanCode <= row.last) {
      return static_cast<ScanCode>(scanCode + row.added);
    }
  }
  return std::nullopt;
}

ScanCode pcScanCode(std::uint16_t scanCode) {
  return scanCode <= 0xFF ? static_cast<ScanCode>(scanCode) : ScanCode::None;
}

}  // namespace

std::optional<ConsoleKeys> ConsoleKeyTranslator::translate(const ConsoleKeyEvent& event) {
  if (!event.keyDown) {
    if (event.virtualKey == VkAlt && event.character != 0) return character(event.character, 0, 1);
    return std::nullopt;
  }
  // A record stands for at least one press.
  const int count = std::max<int>(event.repeatCount, 1);
  const bool alt = (event.modifiers & (LeftAlt | RightAlt)) != 0;
  const bool ctrl = (event.modifiers & (LeftCtrl | RightCtrl)) != 0;
  // Ctrl with Alt is AltGr: it types the character it makes.
  if (alt && !ctrl) {
    if (const auto scanCode = altScanCode(event.scanCode))
      return ConsoleKeys{{0, *scanCode}, count};
    const bool keypad =
        (event.modifiers & Enhanced) == 0 &&
        std::ranges::find(KeypadScanCodes, event.scanCode) != std::end(KeypadScanCodes);
    if (keypad) return std::nullopt;
  }
  if (event.virtualKey == VkTab && (event.modifiers & Shift) != 0) {
    return ConsoleKeys{{0, ScanCode::Tab}, count};
  }
  if (event.character != 0) return character(event.character, event.scanCode, count);
  for (const ImpliedCharacter& implied : ImpliedCharacters) {
    if (implied.virtualKey == event.virtualKey) {
      return ConsoleKeys{{implied.character, implied.scanCode}, count};
    }
  }
  for (const NamedKey& named : NamedKeys) {
    if (named.virtualKey == event.virtualKey) return ConsoleKeys{{0, named.scanCode}, count};
  }
  if (event.virtualKey == VkTwo && ctrl) return ConsoleKeys{{0, ScanCode::CtrlAt}, count};
  return std::nullopt;
}

// A character beyond 16 bits comes as two halves, the second one its key press; it has no
// code page 437 code.
std::optional<ConsoleKeys> ConsoleKeyTranslator::character(char16_t unit, std::uint16_t scanCode,
                                                           int count) {
  if (unit >= 0xD800 && unit <= 0xDBFF) return std::nullopt;
  if (unit >= 0xDC00 && unit <= 0xDFFF) return ConsoleKeys{UnknownKey, count};
  if (unit < 0x80)
    return ConsoleKeys{{static_cast<std::uint8_t>(unit), pcScanCode(scanCode)}, count};
  if (const auto code = CodePage437::upperCodeFor(unit)) {
    return ConsoleKeys{{*code, pcScanCode(scanCode)}, count};
  }
  return ConsoleKeys{UnknownKey, count};
}

}  // namespace wheelbase
