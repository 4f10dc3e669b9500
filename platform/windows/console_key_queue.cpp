/*
 * Translates batches of console records into a bounded first-in, first-out queue and sums up their
 * window news in one answer.
 */
#include "platform/windows/console_key_queue.h"

#include <algorithm>

namespace wheelbase {

WindowNews ConsoleKeyQueue::add(std::span<const ConsoleRecord> records) {
  WindowNews news = WindowNews::None;
  for (const ConsoleRecord& record : records) {
    switch (record.kind) {
      case ConsoleRecord::Kind::Key:
        addKey(record.key);
        break;
      case ConsoleRecord::Kind::WindowBufferSize:
        news = WindowNews::Resized;
        break;
      case ConsoleRecord::Kind::Focus:
      case ConsoleRecord::Kind::Menu:
        // Never lowers a Resized from earlier in the batch, which calls for a full redraw.
        if (news == WindowNews::None) news = WindowNews::MayHaveChanged;
        break;
      case ConsoleRecord::Kind::Other:
        break;
    }
  }
  return news;
}

std::optional<KeyPress> ConsoleKeyQueue::take() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void ConsoleKeyQueue::addKey(const ConsoleKeyEvent& event) {
  const auto keys = ConsoleKeyTranslator::translate(event);
  if (!keys) return;
  // With two places left, a repeat count of 5 adds 2 presses; the inner min keeps the unsigned
  // subtraction from wrapping.
  const std::size_t room = Limit - std::min(keys_.size(), Limit);
  keys_.insert(keys_.end(), std::min<std::size_t>(static_cast<std::size_t>(keys->count), room),
               keys->key);
}

}  // namespace wheelbase
