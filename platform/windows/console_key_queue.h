#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>

#include "host/key_press.h"
#include "host/platform.h"
#include "platform/windows/console_key_translator.h"

namespace wheelbase {

// An input record of the Windows console as ReadConsoleInputW gives it, in plain types.
struct ConsoleRecord {
  enum class Kind {
    Key,
    WindowBufferSize,
    Focus,
    Menu,
    Other  // mouse records, and what a later console may add
  };
  Kind kind = Kind::Other;
  ConsoleKeyEvent key;  // for a Key record
};

// What a batch of records says about the console's window.
enum class WindowNews {
  None,
  MayHaveChanged,  // focus or a menu: a console host may change the window without a record
  Resized          // the buffer changed: the window is to be drawn in full
};

// The key presses of the console's records in the order typed, bounded: a record with a
// repeat count fills the queue at most to its limit, and the presses beyond are dropped, so a
// held key or a forged record never grows the queue. No I/O.
class ConsoleKeyQueue {
 public:
  static constexpr std::size_t Limit = KeySource::QueueLimit;

  // The records' key presses queued; what they say about the window.
  WindowNews add(std::span<const ConsoleRecord> records);
  // The oldest key press, taken; nothing when none waits.
  std::optional<KeyPress> take();
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }

 private:
  void addKey(const ConsoleKeyEvent& event);

  std::deque<KeyPress> keys_;
};

}  // namespace wheelbase
