/*
 * Shows for each key the code made of it beside the raw input reported for it, until the same code
 * has come often enough in a row. bytesRead and eventRead gather that input in shared members; run
 * takes a key and has showKey print the row and empty them. Input must therefore be reported
 * before its key's row is shown, or it lands in a later row.
 */
#include "flow/key_code_viewer.h"

#include <algorithm>
#include <cstdint>

namespace wheelbase {
namespace {

// The heading for each kind of keys read: the first row, the titles of the columns.
struct Heading {
  std::string_view what;
  std::string_view columns;
};
Heading headingFor(KeysRead read) {
  switch (read) {
    case KeysRead::Bytes:
      return {"For each key: the PC key code made of it, and the bytes the terminal sent.",
              "Code     Bytes                          As text"};
    case KeysRead::ConsoleEvents:
      return {"For each key: the PC key code made of it, and the key events the console sent.",
              "Code     Events: vk virtual key, sc scan code, ch character, cks control keys"};
  }
  return {};
}
constexpr std::string_view HowToEnd = "Press the same key three times in a row to end.";
constexpr std::string_view Ending = "The same key three times: the end.";
// Columns count from 1 and must match the titles in headingFor: "Code" and five blanks put the
// next title at 10.
constexpr int BytesColumn = 10;
constexpr int TextColumn = 41;

// The bytes below 32 and DEL that have a name of their own; the others are ^ and a letter.
struct ControlName {
  std::uint8_t byte;
  std::string_view name;
};
constexpr ControlName ControlNames[] = {
    {0x00, "NUL"}, {0x08, "BS"},  {0x09, "TAB"}, {0x0A, "LF"},
    {0x0D, "CR"},  {0x1B, "ESC"}, {0x7F, "DEL"},
};

std::string hex(std::uint8_t byte) {
  constexpr std::string_view Digits = "0123456789abcdef";
  return {Digits[byte >> 4], Digits[byte & 0xF]};
}

std::string textOf(std::uint8_t byte) {
  // The names go first, so 0x1B gives ESC and not ^[. After them 0x01 gives ^A (1 + 64 is 'A'),
  // and a byte from 0x80 up gives its hex form, such as \xe4.
  for (const ControlName& control : ControlNames) {
    if (control.byte == byte) return std::string(control.name);
  }
  if (byte < 0x20) return {'^', static_cast<char>(byte + '@')};
  if (byte < 0x7F) return std::string(1, static_cast<char>(byte));
  return "\\x" + hex(byte);
}

}  // namespace

void KeyCodeViewer::bytesRead(std::string_view bytes) {
  // The min keeps this unsigned subtraction from wrapping. Bytes beyond the room are dropped but
  // still counted in total_, so that the row can say how many are left out.
  const std::size_t room = ShownBytes - std::min(bytes_.size(), ShownBytes);
  bytes_ += bytes.substr(0, room);
  total_ += bytes.size();
}

void KeyCodeViewer::run(TextScreen& screen, Keyboard& keyboard) {
  screen.clearScreen();
  const Heading heading = headingFor(read_);
  for (const std::string_view line :
       {heading.what, HowToEnd, std::string_view(), heading.columns}) {
    screen.writeText(line);
    screen.newLine();
  }
  std::string last;
  int same = 0;
  while (same < SameKeysToEnd) {
    keyboard.sleepUntilKey();
    const std::string code = keyCode(keyboard.pollKey());
    // No code means no row: the run of equal keys goes on unbroken, and the input gathered so far
    // stays for the next key shown.
    if (code.empty()) continue;
    showKey(screen, code);
    // Keys A, A, B count 1, 2, 1. The first key always counts 1, since last is still empty and
    // code is not.
    same = code == last ? same + 1 : 1;
    last = code;
  }
  screen.writeText(Ending);
  screen.newLine();
}

void KeyCodeViewer::eventRead(std::string_view description) {
  if (events_.size() < ShownEvents) events_.emplace_back(description);
  ++total_;
}

void KeyCodeViewer::showKey(TextScreen& screen, const std::string& code) {
  screen.writeChars(code);
  screen.advanceToColumn(BytesColumn);
  showRead(screen);
  screen.newLine();
  bytes_.clear();
  events_.clear();
  total_ = 0;
}

void KeyCodeViewer::showRead(TextScreen& screen) {
  switch (read_) {
    case KeysRead::Bytes:
      screen.writeChars(hexBytes(bytes_, total_));
      screen.advanceToColumn(TextColumn);
      screen.writeChars(textBytes(bytes_));
      return;
    case KeysRead::ConsoleEvents:
      screen.writeChars(eventsText(events_, total_));
      return;
  }
}

std::string KeyCodeViewer::eventsText(const std::vector<std::string>& events, std::size_t total) {
  std::string text;
  for (const std::string& event : events) {
    if (!text.empty()) text += "  ";
    text += event;
  }
  if (total > events.size()) text += " +" + std::to_string(total - events.size());
  return text;
}

// Joins the byte values with semicolons, so bytes 0 and 72 give "0;72". The cast matters where
// char is signed: byte 224 would otherwise read -32. An empty key gives an empty code, which run
// relies on.
std::string KeyCodeViewer::keyCode(std::string_view key) {
  std::string code;
  for (const char c : key) {
    if (!code.empty()) code += ';';
    code += std::to_string(static_cast<std::uint8_t>(c));
  }
  return code;
}

std::string KeyCodeViewer::hexBytes(std::string_view bytes, std::size_t total) {
  std::string text;
  for (const char c : bytes) {
    if (!text.empty()) text += ' ';
    text += hex(static_cast<std::uint8_t>(c));
  }
  // With 12 bytes received and 10 kept, the text ends in " +2".
  if (total > bytes.size()) text += " +" + std::to_string(total - bytes.size());
  return text;
}

std::string KeyCodeViewer::textBytes(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    if (!text.empty()) text += ' ';
    text += textOf(static_cast<std::uint8_t>(c));
  }
  return text;
}

}  // namespace wheelbase
