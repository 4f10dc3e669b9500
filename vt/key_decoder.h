#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/input_codeset.h"
#include "host/key_press.h"
#include "host/platform.h"

namespace wheelbase {

// Turns the bytes a terminal sends for keys into PC key presses. No I/O: bytes come in with
// the time they arrived, so a lone Esc is told from the start of a sequence by time alone.
//
// Recognised: Enter (CR; a LF or NUL that comes with it belongs to it), Backspace (DEL and BS),
// Tab, Esc alone; the cursor keys, Home, End, PgUp, PgDn, Ins, Del, F1-F12 and Shift+Tab in
// their xterm, VTE, tmux, rxvt and Linux-console forms (ESC [ A, ESC O A, ESC [ 1 ~, ESC [ 7 ~,
// ESC [ 1 5 ~, ESC [ [ A), modified forms (ESC [ 1 ; m X, ESC [ n ; m ~) taken as the key
// itself; the application keypad (ESC O p .. ESC O y, n, M, k, l, m, j, o, X) as the
// characters it stands for; ESC + letter or digit as Alt with it, and ESC + any other
// character as Esc and then that character; ESC Tab (the Linux console's Shift+Tab) as
// Shift+Tab; characters that code page 437 has.
// No key at all: the strings terminals send as one unit (OSC ESC ] .. BEL or ESC \, DCS ESC P,
// SOS ESC X, PM ESC ^, APC ESC _, each to ESC \, of any length, or ended by the escape
// timeout), bracketed-paste marks (ESC [ 200 ~, ESC [ 201 ~), focus reports (ESC [ I, ESC [ O),
// mouse reports (X10 ESC [ M and three bytes, SGR ESC [ < .. M or m, urxvt ESC [ .. M), and the
// replies terminals send (device attributes ESC [ ? .. c and ESC [ > .. c, cursor position
// ESC [ r ; c R and ESC [ ? r ; c ; p R, mode reports ESC [ .. $ y, status reports ESC [ .. n,
// window reports ESC [ .. t, keyboard protocol flags ESC [ ? .. u).
// A cursor position on row 1 in columns 2 to 16 is the modified F3 (ESC [ 1 ; m R) it cannot be
// told from. Any other complete or timed-out sequence, an invalid, overlong or cut UTF-8
// sequence and a character code page 437 lacks are each one key without a character.
class KeyDecoder {
 public:
  static constexpr std::chrono::milliseconds EscapeTimeout{50};

  explicit KeyDecoder(const InputCodeset& codeset) : codeset_(codeset) {}

  // The bytes that came at `now`.
  void feed(std::string_view bytes, Instant now) {
    feed(bytes, [now] { return now; });
  }
  // The same, the time asked of `now()` only while a sequence is unfinished before or after the
  // bytes, once: most bytes are keys of their own, whose time nothing needs.
  template <typename Now>
  void feed(std::string_view bytes, const Now& now) {
    std::optional<Instant> at;
    if (pending()) expire(*(at = now()));
    decode(bytes);
    if (pending()) lastByte_ = at ? *at : now();
  }
  // Settles what has had no byte for the escape timeout: a lone ESC is Esc.
  void expire(Instant now);
  // When an unfinished sequence will be settled by `expire`; nothing when none is pending.
  std::optional<Instant> deadline() const;

  // Takes the oldest keys into `into`, as many as are queued and fit: how many.
  std::size_t take(std::span<KeyPress> into);
  // The oldest key alone, taken; nothing when none is queued.
  std::optional<KeyPress> take();
  std::size_t queued() const { return queue_.size(); }
  // Whether a sequence is unfinished: it waits for more bytes or for the escape timeout.
  bool pending() const { return state_ != State::Ground; }

 private:
  // Where the decoder stands between bytes.
  enum class State {
    Ground,
    Utf8,         // inside a UTF-8 character
    Escape,       // after ESC
    Sequence,     // inside ESC [ .. or ESC O ..
    MouseReport,  // the three bytes after ESC [ M
    String,       // inside a string sent as one unit
    StringOrAlt,  // after ESC P or ESC X: a string if more follows at once, else Alt
  };
  // Longer than any sequence a key or a reply sends: the rest of an over-long one is not kept,
  // so memory stays the same, and it still ends at its final byte as one unknown key.
  static constexpr std::size_t MaxSequence = 32;

  void decode(std::string_view bytes);
  void decode(std::uint8_t byte);
  void ground(std::uint8_t byte);
  void utf8(std::uint8_t byte);
  void escape(std::uint8_t byte);
  void sequence(std::uint8_t byte);
  void string(std::uint8_t byte);
  void startString(bool endsAtBell);
  void finishSequence();
  void push(KeyPress key) { queue_.push_back(key); }
  KeyPress characterKey(char32_t character) const;

  InputCodeset codeset_;
  std::deque<KeyPress> queue_;
  State state_ = State::Ground;
  std::string sequence_;  // an escape sequence in progress, from its ESC on
  char32_t utf8Value_ = 0;
  char32_t utf8Minimum_ = 0;
  int utf8Remaining_ = 0;
  int mouseBytes_ = 0;  // bytes of the X10 mouse report so far
  bool stringEndsAtBell_ = false;
  bool stringEscape_ = false;  // the string's last byte was ESC: ESC \ ends it
  bool afterEnter_ = false;    // the last byte of this read was the CR of an Enter
  Instant lastByte_{};
};

}  // namespace wheelbase
