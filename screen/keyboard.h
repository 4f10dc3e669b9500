#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "screen/entry_line.h"
#include "screen/text_screen.h"

namespace wheelbase {

// What a line entry asks: its prompt, whether "? " follows it, and whether the screen line is
// ended after Enter. The switches are those of the PC's line input; the program always asks
// with both on.
struct EntryRequest {
  std::string_view prompt;
  bool questionMark = true;
  bool endLine = true;
};

// The only reader of user input: a poll that never waits, a read of keys without echo, and
// the numeric line entry with its editor, echoed on the text screen.
class Keyboard {
 public:
  Keyboard(KeySource& keys, TextScreen& screen) : keys_(keys), screen_(screen) {}

  // Empty when no key waits; else the oldest key's character, or 0 and its scan code.
  std::string pollKey();
  // Waits for `count` keys and returns their characters (0 for a key without one).
  std::string readKeys(std::int16_t count);
  // Returns once a key is waiting, without taking it: what a loop of polls sleeps on.
  void sleepUntilKey() {
    if (next_ == taken_) keys_.awaitKey();
  }

  // The whole numeric line entry: the prompt, the line typed and edited with its echo, up to
  // Enter. The typed line, valid until the next entry.
  std::string_view runEntry(const EntryRequest& request);

 private:
  enum class EditAction { Finish, EraseOne, EraseAll, Append };
  static EditAction actionFor(KeyPress key);

  std::optional<KeyPress> takeKey();
  KeyPress nextKey();
  void editLine();
  void append(std::uint8_t character);
  void eraseOne();
  void echo(std::string_view bytes);
  void showEcho();

  // Keys are taken from the source as many at a time as wait, so that a paste costs one call
  // through the layers below per batch instead of one per key; held here in the order typed.
  static constexpr std::size_t Batch = 256;

  KeySource& keys_;
  TextScreen& screen_;
  EntryLine line_;
  std::array<KeyPress, Batch> batch_{};
  std::size_t next_ = 0;   // the next key of the batch to hand out
  std::size_t taken_ = 0;  // how many the batch holds
  // The echo of the keys of a batch, written on the screen in one operation once the batch is
  // spent (and before any wait) rather than key by key.
  std::array<char, 3 * Batch> echo_{};
  std::size_t echoed_ = 0;
};

}  // namespace wheelbase
