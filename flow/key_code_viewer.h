#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

namespace wheelbase {

// A look at the keys, for a user whose key does nothing: for each key, the PC key code the
// program makes of it (97 for a, 0;59 for F1), the bytes the terminal sent for it in hex and
// as text (ESC O P). Bytes that made no key (a report) show with the next key's; a read that
// made several keys shows with the first. It ends when the same key comes three times in a row.
class KeyCodeViewer final : public KeyBytesLog {
 public:
  static constexpr int SameKeysToEnd = 3;
  // Of a longer burst, the first ones and how many more came: a row holds them.
  static constexpr std::size_t ShownBytes = 8;

  void bytesRead(std::string_view bytes) override;
  void run(TextScreen& screen, Keyboard& keyboard);

  // "97", "0;59": the codes of what a poll of the keyboard returns, joined by ';'.
  static std::string keyCode(std::string_view key);
  // `bytes` in hex ("1b 4f 50"), and "+N" for the N more of `total` that are not shown.
  static std::string hexBytes(std::string_view bytes, std::size_t total);
  // `bytes` as text: printable ASCII as it is, controls by their names (ESC, CR, ^A), bytes
  // above 127 as \xHH.
  static std::string textBytes(std::string_view bytes);

 private:
  void showKey(TextScreen& screen, const std::string& code);

  std::string bytes_;  // the first ShownBytes bytes read since the last key shown
  std::size_t total_ = 0;
};

}  // namespace wheelbase
