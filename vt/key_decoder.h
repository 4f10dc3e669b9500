#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_press.h"
#include "console/platform.h"

namespace wheelbase {

// Turns the bytes a terminal sends for keys into PC key presses. No I/O: bytes come in with
// the time they arrived, so a lone Esc is told from the start of a sequence by time alone.
//
// Recognised: Enter (CR), Backspace (DEL and BS), Tab, Esc alone; the cursor keys, Home, End,
// PgUp, PgDn, Ins, Del, F1-F12 and Shift+Tab in their xterm, VTE, tmux, rxvt and Linux-console
// forms (ESC [ A, ESC O A, ESC [ 1 ~, ESC [ 7 ~, ESC [ 1 5 ~, ESC [ [ A), modified forms
// (ESC [ 1 ; m X, ESC [ n ; m ~) taken as the key itself; ESC + letter or digit as Alt with
// it; UTF-8 characters that code page 437 has. Any other complete or timed-out escape
// sequence becomes one key without a character; invalid UTF-8 and characters code page 437
// lacks are dropped, and so are the bracketed-paste marks (ESC [ 200 ~, ESC [ 201 ~) and
// focus reports (ESC [ I, ESC [ O) of modes another program left on.
class KeyDecoder {
 public:
  static constexpr std::chrono::milliseconds EscapeTimeout{50};

  explicit KeyDecoder(bool utf8) : utf8_(utf8) {}

  void feed(std::string_view bytes, Instant now);
  // Settles a sequence that has had no byte for the escape timeout: a lone ESC is Esc.
  void expire(Instant now);
  // When an unfinished sequence will be settled by `expire`; nothing when none is pending.
  std::optional<Instant> deadline() const;

  std::optional<KeyPress> take();
  std::size_t queued() const { return queue_.size(); }

 private:
  static constexpr std::size_t MaxSequence = 32;

  void startByte(std::uint8_t byte);
  void escapeByte(std::uint8_t byte);
  void utf8Byte(std::uint8_t byte);
  void finishSequence();
  void abandonSequence();

  std::deque<KeyPress> queue_;
  std::string sequence_;  // an escape sequence in progress, from its ESC on
  char32_t utf8Value_ = 0;
  char32_t utf8Minimum_ = 0;
  int utf8Remaining_ = 0;
  Instant lastByte_{};
  bool utf8_;
};

}  // namespace wheelbase
