#include "platform/windows/console_input.h"

#include <algorithm>

#include "platform/windows/console_key_translator.h"

namespace wheelbase {

// The translator's facts are the console's own.
static_assert(ConsoleKeyTranslator::RightAlt == RIGHT_ALT_PRESSED);
static_assert(ConsoleKeyTranslator::LeftAlt == LEFT_ALT_PRESSED);
static_assert(ConsoleKeyTranslator::RightCtrl == RIGHT_CTRL_PRESSED);
static_assert(ConsoleKeyTranslator::LeftCtrl == LEFT_CTRL_PRESSED);
static_assert(ConsoleKeyTranslator::Shift == SHIFT_PRESSED);
static_assert(ConsoleKeyTranslator::Enhanced == ENHANCED_KEY);
static_assert(ConsoleKeyTranslator::VkTab == VK_TAB);
static_assert(ConsoleKeyTranslator::VkAlt == VK_MENU);

std::optional<KeyPress> ConsoleInput::takeKey() {
  waiter_.serveEnding();
  if (queue_.empty()) read();
  if (queue_.empty()) return std::nullopt;
  const KeyPress key = queue_.front();
  queue_.pop_front();
  return key;
}

void ConsoleInput::awaitKey() {
  for (;;) {
    waiter_.serveEnding();
    if (!queue_.empty()) return;
    if (waiter_.wait(std::nullopt, true)) read();
  }
}

// What is waiting, without blocking; a console that refuses to be read has gone away.
void ConsoleInput::read() {
  DWORD waiting = 0;
  if (!GetNumberOfConsoleInputEvents(input_, &waiting)) throw RunInterrupted::terminalLost();
  if (waiting == 0) return;
  INPUT_RECORD records[64];
  DWORD count = 0;
  const DWORD wanted = std::min<DWORD>(waiting, std::size(records));
  if (!ReadConsoleInputW(input_, records, wanted, &count)) throw RunInterrupted::terminalLost();
  for (DWORD index = 0; index < count; ++index) {
    const INPUT_RECORD& record = records[index];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      output_.repaint();
      continue;
    }
    if (record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    const auto keys = ConsoleKeyTranslator::translate(
        {key.bKeyDown != FALSE, key.wRepeatCount, key.wVirtualKeyCode, key.wVirtualScanCode,
         static_cast<char16_t>(key.uChar.UnicodeChar), key.dwControlKeyState});
    for (int press = 0; keys && press < keys->count && queue_.size() < QueueLimit; ++press) {
      queue_.push_back(keys->key);
    }
  }
}

}  // namespace wheelbase
