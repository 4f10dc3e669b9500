#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/platform.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

namespace wheelbase {

// A look at the keys, for a user whose key does nothing: for each key, the PC key code the
// program makes of it (97 for a, 0;59 for F1), and what the platform read for it: the bytes the
// terminal sent in hex and as text (ESC O P), or the key events the console sent, in its terms.
// Bytes or events that made no key (a report, Shift alone) show with the next key's; a read
// that made several keys shows with the first. It ends when the same key comes three times in
// a row.
class KeyCodeViewer final : public KeyBytesLog {
 public:
  static constexpr int SameKeysToEnd = 3;
  // Of a longer burst, the first ones and how many more came: a row holds them.
  static constexpr std::size_t ShownBytes = 8;
  static constexpr std::size_t ShownEvents = 2;

  explicit KeyCodeViewer(KeysRead read = KeysRead::Bytes) : read_(read) {}

  void bytesRead(std::string_view bytes) override;
  void eventRead(std::string_view description) override;
  void run(TextScreen& screen, Keyboard& keyboard);

  // "97", "0;59": the codes of what a poll of the keyboard returns, joined by ';'.
  static std::string keyCode(std::string_view key);
  // `bytes` in hex ("1b 4f 50"), and "+N" for the N more of `total` that are not shown.
  static std::string hexBytes(std::string_view bytes, std::size_t total);
  // `bytes` as text: printable ASCII as it is, controls by their names (ESC, CR, ^A), bytes
  // above 127 as \xHH.
  static std::string textBytes(std::string_view bytes);
  // The first events, two blanks apart, and "+N" for the N more of `total`.
  static std::string eventsText(const std::vector<std::string>& events, std::size_t total);

 private:
  void showKey(TextScreen& screen, const std::string& code);
  void showRead(TextScreen& screen);

  KeysRead read_;
  std::string bytes_;                // the first ShownBytes bytes read since the last key shown
  std::vector<std::string> events_;  // the first ShownEvents events since then
  std::size_t total_ = 0;            // bytes or events read since then
};

}  // namespace wheelbase
