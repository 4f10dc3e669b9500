#include "platform/windows/console_input.h"

#include <algorithm>
#include <span>

#include "platform/windows/console_key_event_text.h"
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
  waiter_.serveEvents();
  if (queue_.empty()) read();
  return queue_.take();
}

// The window is looked at before each wait, since a console host may change it without a
// record: a resize is drawn by the next wait for a key at the latest.
void ConsoleInput::awaitKey() {
  for (;;) {
    waiter_.serveEvents();
    if (!queue_.empty()) return;
    output_.followWindow();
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
  ConsoleRecord read[std::size(records)];
  for (DWORD index = 0; index < count; ++index) read[index] = plain(records[index]);
  if (log_ != nullptr) logEvents(std::span(read, count));
  switch (queue_.add(std::span(read, count))) {
    case WindowNews::None:
    case WindowNews::MayHaveChanged:
      // A console host may change the window without a record: the key that finds it large
      // enough again is served on the screen it brings back, not dropped behind the notice.
      output_.followWindow();
      break;
    case WindowNews::Resized:
      output_.repaint();
      break;
  }
}

void ConsoleInput::logEvents(std::span<const ConsoleRecord> records) {
  for (const ConsoleRecord& record : records) {
    if (record.kind != ConsoleRecord::Kind::Key) continue;
    if (const auto text = ConsoleKeyEventText::of(record.key)) log_->eventRead(*text);
  }
}

ConsoleRecord ConsoleInput::plain(const INPUT_RECORD& record) {
  switch (record.EventType) {
    case KEY_EVENT: {
      const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
      return {ConsoleRecord::Kind::Key,
              {key.bKeyDown != FALSE, key.wRepeatCount, key.wVirtualKeyCode, key.wVirtualScanCode,
               static_cast<char16_t>(key.uChar.UnicodeChar), key.dwControlKeyState}};
    }
    case WINDOW_BUFFER_SIZE_EVENT:
      return {ConsoleRecord::Kind::WindowBufferSize, {}};
    case FOCUS_EVENT:
      return {ConsoleRecord::Kind::Focus, {}};
    case MENU_EVENT:
      return {ConsoleRecord::Kind::Menu, {}};
    default:
      return {};
  }
}

}  // namespace wheelbase
