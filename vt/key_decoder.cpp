#include "vt/key_decoder.h"

#include <algorithm>
#include <array>

#include "screen/code_page_437.h"

namespace wheelbase {
namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr KeyPress EscKey{27, ScanCode::Esc};
constexpr KeyPress UnknownKey{0, ScanCode::None};
constexpr KeyPress ShiftTabKey{0, ScanCode::Tab};

// Single bytes that are not their own character code on the PC keyboard.
struct ByteKey {
  std::uint8_t byte;
  KeyPress key;
};
constexpr ByteKey ByteKeys[] = {
    {0x00, {0, ScanCode::CtrlAt}},     // a key without a character
    {0x08, {8, ScanCode::Backspace}},  // Ctrl+H, Backspace
    {0x09, {9, ScanCode::Tab}},        // Tab
    {0x0D, {13, ScanCode::Enter}},     // Enter
    {0x7F, {8, ScanCode::Backspace}},  // Backspace (DEL)
};

// Escape sequences: the introducer ('[' CSI, 'O' SS3, 'L' the Linux console's ESC [ [), the
// final byte, and for '~' the first parameter; the PC scan code of the key.
struct SequenceKey {
  char introducer;
  char final;
  int number;  // -1: any
  ScanCode scanCode;
};
constexpr SequenceKey SequenceKeys[] = {
    {'[', 'A', -1, ScanCode::Up},     {'[', 'B', -1, ScanCode::Down},
    {'[', 'C', -1, ScanCode::Right},  {'[', 'D', -1, ScanCode::Left},
    {'[', 'H', -1, ScanCode::Home},   {'[', 'F', -1, ScanCode::End},
    {'[', 'E', -1, ScanCode::Center}, {'[', 'Z', -1, ScanCode::Tab},
    {'[', 'P', -1, ScanCode::F1},     {'[', 'Q', -1, ScanCode::F2},
    {'[', 'R', -1, ScanCode::F3},     {'[', 'S', -1, ScanCode::F4},
    {'O', 'A', -1, ScanCode::Up},     {'O', 'B', -1, ScanCode::Down},
    {'O', 'C', -1, ScanCode::Right},  {'O', 'D', -1, ScanCode::Left},
    {'O', 'H', -1, ScanCode::Home},   {'O', 'F', -1, ScanCode::End},
    {'O', 'E', -1, ScanCode::Center}, {'O', 'P', -1, ScanCode::F1},
    {'O', 'Q', -1, ScanCode::F2},     {'O', 'R', -1, ScanCode::F3},
    {'O', 'S', -1, ScanCode::F4},     {'L', 'A', -1, ScanCode::F1},
    {'L', 'B', -1, ScanCode::F2},     {'L', 'C', -1, ScanCode::F3},
    {'L', 'D', -1, ScanCode::F4},     {'L', 'E', -1, ScanCode::F5},
    {'[', '~', 1, ScanCode::Home},    {'[', '~', 2, ScanCode::Insert},
    {'[', '~', 3, ScanCode::Delete},  {'[', '~', 4, ScanCode::End},
    {'[', '~', 5, ScanCode::PageUp},  {'[', '~', 6, ScanCode::PageDown},
    {'[', '~', 7, ScanCode::Home},    {'[', '~', 8, ScanCode::End},
    {'[', '~', 11, ScanCode::F1},     {'[', '~', 12, ScanCode::F2},
    {'[', '~', 13, ScanCode::F3},     {'[', '~', 14, ScanCode::F4},
    {'[', '~', 15, ScanCode::F5},     {'[', '~', 17, ScanCode::F6},
    {'[', '~', 18, ScanCode::F7},     {'[', '~', 19, ScanCode::F8},
    {'[', '~', 20, ScanCode::F9},     {'[', '~', 21, ScanCode::F10},
    {'[', '~', 23, ScanCode::F11},    {'[', '~', 24, ScanCode::F12},
};

// The application keypad (SS3 and a final byte): the characters its keys stand for.
struct KeypadKey {
  char final;
  KeyPress key;
};
constexpr KeypadKey KeypadKeys[] = {
    {'p', {'0', ScanCode::None}}, {'q', {'1', ScanCode::None}}, {'r', {'2', ScanCode::None}},
    {'s', {'3', ScanCode::None}}, {'t', {'4', ScanCode::None}}, {'u', {'5', ScanCode::None}},
    {'v', {'6', ScanCode::None}}, {'w', {'7', ScanCode::None}}, {'x', {'8', ScanCode::None}},
    {'y', {'9', ScanCode::None}}, {'n', {'.', ScanCode::None}}, {'M', {13, ScanCode::Enter}},
    {'k', {'+', ScanCode::None}}, {'l', {',', ScanCode::None}}, {'m', {'-', ScanCode::None}},
    {'j', {'*', ScanCode::None}}, {'o', {'/', ScanCode::None}}, {'X', {'=', ScanCode::None}},
};

// A complete CSI or SS3 sequence taken apart: the introducer ('[' CSI, 'O' SS3, 'L' the Linux
// console's ESC [ [), the private marker (< = > ?) and the last intermediate byte (0x20-0x2F),
// if any, the number of parameters and the first two of them, and the final byte.
struct Sequence {
  char introducer = 0;
  char marker = 0;
  char intermediate = 0;
  char final = 0;
  int count = 0;
  std::array<int, 2> numbers{};
};

// Sequences that are no key at all: what terminals send as reports and replies, by themselves
// or because another program left a mode on. On CSI only; marker '*' is any marker or none,
// `first` -1 any first parameter.
struct NoKey {
  char marker;
  char intermediate;
  char final;
  int first;
  int leastCount;  // parameters it has at least
};
constexpr NoKey NoKeys[] = {
    {0, 0, '~', 200, 1},     // bracketed paste begins
    {0, 0, '~', 201, 1},     // bracketed paste ends
    {0, 0, 'I', -1, 0},      // focus in
    {0, 0, 'O', -1, 0},      // focus out
    {'*', 0, 'M', -1, 1},    // mouse, SGR (ESC [ < b ; x ; y M) and urxvt (ESC [ b ; x ; y M)
    {'*', 0, 'm', -1, 1},    // mouse button released, SGR
    {'*', 0, 'c', -1, 0},    // device attributes (ESC [ ? 1 ; 2 c, ESC [ > 41 ; 330 ; 0 c)
    {0, 0, 'R', -1, 2},      // cursor position (ESC [ row ; column R)
    {'?', 0, 'R', -1, 2},    // cursor position with its page (ESC [ ? row ; column ; page R)
    {'*', '$', 'y', -1, 0},  // mode reports (ESC [ ? 2004 ; 2 $ y, ESC [ 4 ; 2 $ y)
    {'*', 0, 'n', -1, 0},    // status reports (ESC [ 0 n, ESC [ ? 10 n)
    {0, 0, 't', -1, 1},      // window reports (ESC [ 8 ; 24 ; 80 t)
    {'?', 0, 'u', -1, 0},    // keyboard protocol flags (ESC [ ? 1 u)
};

// Alt with a letter or a digit: the PC scan code of that key.
constexpr std::string_view AltLetters{"qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm", 35};

constexpr std::string_view AltDigits = "1234567890-=";

KeyPress plainKey(std::uint8_t byte) {
  for (const ByteKey& entry : ByteKeys) {
    if (entry.byte == byte) return entry.key;
  }
  return {byte, ScanCode::None};
}

// Alt with a letter or a digit (or - and =, which have Alt keys too); nothing for a character
// without an Alt combination on the PC keyboard.
std::optional<KeyPress> altKey(std::uint8_t byte) {
  const char lower = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  if (lower == '\0') return std::nullopt;
  if (auto at = AltLetters.find(lower); at != std::string_view::npos) {
    return KeyPress{0, static_cast<ScanCode>(static_cast<std::size_t>(ScanCode::AltQ) + at)};
  }
  if (auto at = AltDigits.find(lower); at != std::string_view::npos) {
    return KeyPress{0, static_cast<ScanCode>(static_cast<std::size_t>(ScanCode::Alt1) + at)};
  }
  return std::nullopt;
}

// The sequence in its parts. The modified forms of a key (ESC [ 1 ; m X and ESC [ n ; m ~, the
// modifier m from 2 to 16) are folded into the key itself, so the look-ups see one form.
Sequence parse(std::string_view bytes) {
  Sequence sequence;
  const bool linuxForm = bytes.size() >= 4 && bytes[2] == '[';
  sequence.introducer = linuxForm ? 'L' : bytes[1];
  sequence.final = bytes.back();
  std::string_view parameters = bytes.substr(linuxForm ? 3 : 2);
  parameters.remove_suffix(1);
  if (!parameters.empty() && parameters[0] >= '<' && parameters[0] <= '?') {
    sequence.marker = parameters[0];
    parameters.remove_prefix(1);
  }
  std::size_t at = 0;  // the parameter the digits belong to
  for (const char c : parameters) {
    if (c >= '0' && c <= '9') {
      sequence.count = std::max(sequence.count, static_cast<int>(at) + 1);
      // A parameter stops growing past any number a key or a reply uses, so a long run of
      // digits cannot overflow it; it still reads as a number no table knows.
      if (at < sequence.numbers.size() && sequence.numbers[at] <= 1000) {
        sequence.numbers[at] = sequence.numbers[at] * 10 + (c - '0');
      }
    } else if (c == ';' || c == ':') {
      sequence.count = static_cast<int>(++at) + 1;
    } else if (c >= 0x20 && c <= 0x2F) {
      sequence.intermediate = c;
    }
  }
  const bool modified = sequence.count == 2 && sequence.marker == 0 && sequence.numbers[1] >= 2 &&
                        sequence.numbers[1] <= 16;
  if (modified && sequence.final == '~') sequence.count = 1;
  if (modified && sequence.final != '~' && sequence.numbers[0] == 1) {
    sequence.count = 0;
    sequence.numbers[0] = 0;
  }
  return sequence;
}

bool isNoKey(const Sequence& sequence) {
  if (sequence.introducer != '[') return false;
  for (const NoKey& entry : NoKeys) {
    const bool matches =
        entry.final == sequence.final && entry.intermediate == sequence.intermediate &&
        (entry.marker == '*' || entry.marker == sequence.marker) &&
        (entry.first < 0 || (sequence.count > 0 && entry.first == sequence.numbers[0])) &&
        sequence.count >= entry.leastCount;
    if (matches) return true;
  }
  return false;
}

// The key of a complete sequence; nothing for a sequence that is no key.
std::optional<KeyPress> sequenceKey(std::string_view bytes) {
  const Sequence sequence = parse(bytes);
  if (sequence.introducer == 'O') {
    for (const KeypadKey& entry : KeypadKeys) {
      if (entry.final == sequence.final) return entry.key;
    }
  }
  if (isNoKey(sequence)) return std::nullopt;
  if (sequence.marker != 0 || sequence.intermediate != 0) return UnknownKey;
  for (const SequenceKey& entry : SequenceKeys) {
    const bool matches = entry.introducer == sequence.introducer && entry.final == sequence.final &&
                         (entry.number < 0 || entry.number == sequence.numbers[0]);
    if (matches) return KeyPress{0, entry.scanCode};
  }
  return UnknownKey;
}

bool isFinal(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}
bool isParameter(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}

// UTF-8 lead bytes: how many continuation bytes follow and the smallest character they may
// carry. C0, C1 and F5 to F7 only ever begin invalid characters, read whole all the same.
struct Lead {
  std::uint8_t first, last, mask;
  int continuations;
  char32_t minimum;
};
constexpr Lead Leads[] = {
    {0xC0, 0xDF, 0x1F, 1, 0x80}, {0xE0, 0xEF, 0x0F, 2, 0x800}, {0xF0, 0xF7, 0x07, 3, 0x10000}};

}  // namespace

void KeyDecoder::decode(std::string_view bytes) {
  afterEnter_ = false;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // A LF or NUL that comes with the CR before it is the rest of that Enter (newline mode,
    // telnet).
    const bool restOfEnter = afterEnter_ && (byte == '\n' || byte == 0);
    afterEnter_ = false;
    if (!restOfEnter) decode(byte);
  }
}

void KeyDecoder::expire(Instant now) {
  if (state_ == State::Ground || now - lastByte_ < EscapeTimeout) return;
  switch (state_) {
    case State::Escape:
      push(EscKey);
      break;
    case State::StringOrAlt:
      push(altKey(static_cast<std::uint8_t>(sequence_[1])).value_or(UnknownKey));
      break;
    case State::Sequence:  // ESC O alone is Alt+O; any other unfinished sequence no character
      push(sequence_ == "\x1bO" ? *altKey('O') : UnknownKey);
      break;
    case State::Utf8:
      push(UnknownKey);
      break;
    case State::String:
    case State::MouseReport:
    case State::Ground:
      break;
  }
  sequence_.clear();
  state_ = State::Ground;
}

std::optional<Instant> KeyDecoder::deadline() const {
  if (!pending()) return std::nullopt;
  return lastByte_ + EscapeTimeout;
}

std::optional<KeyPress> KeyDecoder::take() {
  KeyPress key;
  if (take(std::span(&key, 1)) == 0) return std::nullopt;
  return key;
}

std::size_t KeyDecoder::take(std::span<KeyPress> into) {
  const auto count = std::min(into.size(), queue_.size());
  const auto end = queue_.begin() + static_cast<std::ptrdiff_t>(count);
  std::copy(queue_.begin(), end, into.begin());
  queue_.erase(queue_.begin(), end);
  return count;
}

void KeyDecoder::decode(std::uint8_t byte) {
  switch (state_) {
    case State::Ground:
      ground(byte);
      break;
    case State::Utf8:
      utf8(byte);
      break;
    case State::Escape:
      escape(byte);
      break;
    case State::Sequence:
      sequence(byte);
      break;
    case State::MouseReport:
      if (++mouseBytes_ == 3) state_ = State::Ground;
      break;
    case State::StringOrAlt:
      startString(false);
      string(byte);
      break;
    case State::String:
      string(byte);
      break;
  }
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == Esc) {
    sequence_.assign(1, static_cast<char>(Esc));
    state_ = State::Escape;
  } else if (byte < 0x80) {
    push(plainKey(byte));
    afterEnter_ = byte == '\r';
  } else if (!codeset_.utf8) {
    push(characterKey(codeset_.highBytes[byte - 0x80]));
  } else {
    for (const Lead& lead : Leads) {
      if (byte >= lead.first && byte <= lead.last) {
        utf8Value_ = byte & lead.mask;
        utf8Remaining_ = lead.continuations;
        utf8Minimum_ = lead.minimum;
        state_ = State::Utf8;
        return;
      }
    }
    push(UnknownKey);  // a continuation byte without its lead, or a byte UTF-8 never uses
  }
}

void KeyDecoder::utf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {  // the character broke off: one key for it, and this byte anew
    push(UnknownKey);
    state_ = State::Ground;
    ground(byte);
    return;
  }
  utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
  if (--utf8Remaining_ > 0) return;
  state_ = State::Ground;
  const bool valid = utf8Value_ >= utf8Minimum_ && utf8Value_ <= 0x10FFFF &&
                     (utf8Value_ < 0xD800 || utf8Value_ > 0xDFFF);
  push(valid ? characterKey(utf8Value_) : UnknownKey);
}

void KeyDecoder::escape(std::uint8_t byte) {
  switch (byte) {
    case '[':
    case 'O':
      sequence_ += static_cast<char>(byte);
      state_ = State::Sequence;
      return;
    case ']':
      startString(true);
      return;
    case '^':
    case '_':
      startString(false);
      return;
    case 'P':
    case 'X':
      sequence_ += static_cast<char>(byte);
      state_ = State::StringOrAlt;
      return;
    case Esc:
      push(EscKey);
      return;
    case '\t':  // the Linux console's Shift+Tab
      push(ShiftTabKey);
      sequence_.clear();
      state_ = State::Ground;
      return;
    default:
      break;
  }
  sequence_.clear();
  state_ = State::Ground;
  if (const auto alt = altKey(byte)) {
    push(*alt);
  } else {
    push(EscKey);
    ground(byte);
  }
}

void KeyDecoder::sequence(std::uint8_t byte) {
  if (sequence_ == "\x1b[" && byte == '[') {  // the Linux console's F1-F5
    sequence_ += '[';
    return;
  }
  if (sequence_ == "\x1b[" && byte == 'M') {  // an X10 mouse report: three bytes follow
    sequence_.clear();
    mouseBytes_ = 0;
    state_ = State::MouseReport;
    return;
  }
  const bool linuxFunctionKey = sequence_.size() == 3 && sequence_[2] == '[';
  if (isFinal(byte)) {
    sequence_ += static_cast<char>(byte);
    finishSequence();
  } else if (isParameter(byte) && !linuxFunctionKey) {
    // Past the bound a digit no longer changes what the sequence is (its number is beyond any
    // a key or a report uses), but a separator or an intermediate byte does: those are kept
    // up to a bound of their own, so a report with a parameter of any length stays no key.
    const bool digit = byte >= '0' && byte <= '9';
    if (sequence_.size() < MaxSequence || (!digit && sequence_.size() < 2 * MaxSequence)) {
      sequence_ += static_cast<char>(byte);
    }
  } else {  // not part of any sequence: the sequence ends unknown and the byte is read anew
    push(UnknownKey);
    sequence_.clear();
    state_ = State::Ground;
    ground(byte);
  }
}

void KeyDecoder::startString(bool endsAtBell) {
  sequence_.clear();
  stringEndsAtBell_ = endsAtBell;
  stringEscape_ = false;
  state_ = State::String;
}

// The string ends at its terminator, however long it is: nothing of it is kept, so a string
// of any length costs no memory (one that never ends is settled by the escape timeout). An
// ESC inside it that does not end it begins a new sequence.
void KeyDecoder::string(std::uint8_t byte) {
  if (stringEscape_ && byte != '\\') {
    sequence_.assign(1, static_cast<char>(Esc));
    state_ = State::Escape;
    escape(byte);
    return;
  }
  const bool ends = stringEscape_ || (stringEndsAtBell_ && byte == '\a');
  stringEscape_ = byte == Esc;
  if (ends) state_ = State::Ground;
}

void KeyDecoder::finishSequence() {
  if (const auto key = sequenceKey(sequence_)) push(*key);
  sequence_.clear();
  state_ = State::Ground;
}

KeyPress KeyDecoder::characterKey(char32_t character) const {
  if (character == 0) return UnknownKey;
  if (character < 0x80) return {static_cast<std::uint8_t>(character), ScanCode::None};
  if (const auto code = CodePage437::upperCodeFor(character)) return {*code, ScanCode::None};
  return UnknownKey;
}

}  // namespace wheelbase
