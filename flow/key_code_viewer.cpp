/*
 * Prints one row per key until the same key has come often enough in succession. bytesRead gathers
 * raw input in bytes_ and total_; run polls for keys and hands each one's code to showKey, which
 * prints it beside the gathered bytes and empties the store. Bytes must therefore arrive before
 * their row is printed to appear in it.
 */
#include "flow/key_code_viewer.h"

#include <algorithm>
#include <cstdint>

namespace wheelbase {
namespace {

constexpr std::string_view Heading[] = {
    "For each key: the PC key code made of it, and the bytes the terminal sent.",
    "Press the same key three times in a row to end.",
    "",
    "Code     Bytes                          As text",
};
constexpr std::string_view Ending = "The same key three times: the end.";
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
  for (const ControlName& control : ControlNames) {
    if (control.byte == byte) return std::string(control.name);
  }
  // Adding '@' (64) turns 0x01 into 'A', shown as ^A.
  if (byte < 0x20) return {'^', static_cast<char>(byte + '@')};
  if (byte < 0x7F) return std::string(1, static_cast<char>(byte));
  return "\\x" + hex(byte);
}

}  // namespace

void KeyCodeViewer::bytesRead(std::string_view bytes) {
  // The min keeps the unsigned subtraction from wrapping. With 6 bytes held, a read of 5 adds 2 to
  // bytes_ but 5 to total_, so the row ends in "+3".
  const std::size_t room = ShownBytes - std::min(bytes_.size(), ShownBytes);
  bytes_ += bytes.substr(0, room);
  total_ += bytes.size();
}

void KeyCodeViewer::run(TextScreen& screen, Keyboard& keyboard) {
  screen.clearScreen();
  for (const std::string_view line : Heading) {
    screen.writeText(line);
    screen.newLine();
  }
  std::string last;
  int same = 0;
  while (same < SameKeysToEnd) {
    keyboard.sleepUntilKey();
    const std::string code = keyCode(keyboard.pollKey());
    // An empty poll leaves last and same alone, so waking without a key does not break a run of
    // equal keys.
    if (code.empty()) continue;
    showKey(screen, code);
    // A different key starts again at 1: a, a, b, a, a, a ends at the sixth key.
    same = code == last ? same + 1 : 1;
    last = code;
  }
  screen.writeText(Ending);
  screen.newLine();
}

void KeyCodeViewer::showKey(TextScreen& screen, const std::string& code) {
  screen.writeChars(code);
  screen.advanceToColumn(BytesColumn);
  screen.writeChars(hexBytes(bytes_, total_));
  screen.advanceToColumn(TextColumn);
  screen.writeChars(textBytes(bytes_));
  screen.newLine();
  bytes_.clear();
  total_ = 0;
}

std::string KeyCodeViewer::keyCode(std::string_view key) {
  std::string code;
  for (const char c : key) {
    if (!code.empty()) code += ';';
    // Without the cast, 0x82 would print as -126 instead of 130 where char is signed.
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
