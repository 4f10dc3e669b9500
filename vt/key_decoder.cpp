#include "vt/key_decoder.h"

#include <array>

#include "vt/glyph_table.h"

namespace wheelbase {
namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr KeyPress EscKey{27, ScanCode::Esc};
constexpr KeyPress UnknownKey{0, ScanCode::None};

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

// Reports a terminal sends on its own when another program left a mode on (bracketed paste,
// focus reporting): no key at all.
struct Report {
  char final;
  int number;
};
constexpr Report NotKeys[] = {{'~', 200}, {'~', 201}, {'I', 0}, {'O', 0}};

// Alt with a letter or a digit: the PC scan code of that key.
constexpr std::string_view AltLetters{"qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm", 35};

constexpr std::string_view AltDigits = "1234567890-=";

KeyPress plainKey(std::uint8_t byte) {
  for (const ByteKey& entry : ByteKeys) {
    if (entry.byte == byte) return entry.key;
  }
  return {byte, ScanCode::None};
}

KeyPress altKey(std::uint8_t byte) {
  const char lower = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  if (lower != '\0') {
    if (auto at = AltLetters.find(lower); at != std::string_view::npos) {
      return {0, static_cast<ScanCode>(static_cast<std::size_t>(ScanCode::AltQ) + at)};
    }
    if (auto at = AltDigits.find(lower); at != std::string_view::npos) {
      return {0, static_cast<ScanCode>(static_cast<std::size_t>(ScanCode::Alt1) + at)};
    }
  }
  return UnknownKey;
}

std::optional<KeyPress> sequenceKey(std::string_view sequence) {
  const bool linuxForm = sequence.size() >= 4 && sequence[2] == '[';
  const char introducer = linuxForm ? 'L' : sequence[1];
  const char final = sequence.back();
  int number = 0;
  for (std::size_t i = linuxForm ? 3 : 2; i + 1 < sequence.size(); ++i) {
    if (sequence[i] < '0' || sequence[i] > '9') break;
    number = number * 10 + (sequence[i] - '0');
    if (number > 1000) break;
  }
  for (const SequenceKey& entry : SequenceKeys) {
    const bool matches = entry.introducer == introducer && entry.final == final &&
                         (entry.number < 0 || entry.number == number);
    if (matches) return KeyPress{0, entry.scanCode};
  }
  for (const Report& report : NotKeys) {
    if (introducer == '[' && report.final == final && report.number == number) return std::nullopt;
  }
  return UnknownKey;
}

bool isFinal(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}
bool isParameter(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Instant now) {
  expire(now);
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (!sequence_.empty()) {
      escapeByte(byte);
    } else if (utf8Remaining_ > 0) {
      utf8Byte(byte);
    } else {
      startByte(byte);
    }
  }
  lastByte_ = now;
}

void KeyDecoder::expire(Instant now) {
  if (sequence_.empty() || now - lastByte_ < EscapeTimeout) return;
  queue_.push_back(sequence_.size() == 1 ? EscKey : UnknownKey);
  sequence_.clear();
}

std::optional<Instant> KeyDecoder::deadline() const {
  if (sequence_.empty()) return std::nullopt;
  return lastByte_ + EscapeTimeout;
}

std::optional<KeyPress> KeyDecoder::take() {
  if (queue_.empty()) return std::nullopt;
  const KeyPress key = queue_.front();
  queue_.pop_front();
  return key;
}

void KeyDecoder::startByte(std::uint8_t byte) {
  if (byte == Esc) {
    sequence_.assign(1, static_cast<char>(Esc));
  } else if (byte < 0x80) {
    queue_.push_back(plainKey(byte));
  } else if (utf8_) {
    struct Lead {
      std::uint8_t first, last, mask;
      int continuations;
      char32_t minimum;
    };
    static constexpr Lead Leads[] = {
        {0xC2, 0xDF, 0x1F, 1, 0x80}, {0xE0, 0xEF, 0x0F, 2, 0x800}, {0xF0, 0xF4, 0x07, 3, 0x10000}};
    for (const Lead& lead : Leads) {
      if (byte >= lead.first && byte <= lead.last) {
        utf8Value_ = byte & lead.mask;
        utf8Remaining_ = lead.continuations;
        utf8Minimum_ = lead.minimum;
      }
    }
  }
}

void KeyDecoder::utf8Byte(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {  // the character broke off: drop it, and read this byte anew
    utf8Remaining_ = 0;
    startByte(byte);
    return;
  }
  utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
  if (--utf8Remaining_ > 0) return;
  const bool valid = utf8Value_ >= utf8Minimum_ && utf8Value_ <= 0x10FFFF &&
                     (utf8Value_ < 0xD800 || utf8Value_ > 0xDFFF);
  if (!valid) return;
  if (auto code = GlyphTable::upperCodeFor(utf8Value_)) queue_.push_back({*code, ScanCode::None});
}

void KeyDecoder::escapeByte(std::uint8_t byte) {
  if (sequence_.size() == 1) {
    if (byte == '[' || byte == 'O') {
      sequence_ += static_cast<char>(byte);
      return;
    }
    sequence_.clear();
    if (byte == Esc) {
      queue_.push_back(EscKey);
      sequence_.assign(1, static_cast<char>(Esc));
      return;
    }
    queue_.push_back(altKey(byte));
    return;
  }
  if (sequence_ == "\x1b[" && byte == '[') {  // the Linux console's F1-F5
    sequence_ += '[';
    return;
  }
  const bool linuxFunctionKey = sequence_.size() == 3 && sequence_[2] == '[';
  if (isFinal(byte)) {
    sequence_ += static_cast<char>(byte);
    finishSequence();
  } else if (isParameter(byte) && !linuxFunctionKey) {
    if (sequence_.size() < MaxSequence) sequence_ += static_cast<char>(byte);
  } else {  // not part of any sequence: the sequence ends unknown and the byte is read anew
    abandonSequence();
    startByte(byte);
  }
}

void KeyDecoder::finishSequence() {
  if (const auto key = sequenceKey(sequence_)) queue_.push_back(*key);
  sequence_.clear();
}

void KeyDecoder::abandonSequence() {
  queue_.push_back(UnknownKey);
  sequence_.clear();
}

}  // namespace wheelbase
