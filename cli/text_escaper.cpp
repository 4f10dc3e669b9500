#include "cli/text_escaper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "screen/utf8.h"

namespace wheelbase {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

// A character or an escape, held in place: the longest is \UHHHHHHHH.
struct Piece {
  std::array<char, 10> text;
  std::size_t size;     // of `text` used
  std::size_t bytes;    // of the text it stands for
  std::size_t columns;  // at most, on a terminal
};

Piece pieceOf(std::string_view text, std::size_t bytes, std::size_t columns) {
  Piece piece{{}, text.size(), bytes, columns};
  std::copy(text.begin(), text.end(), piece.text.begin());
  return piece;
}

struct NamedEscape {
  char character;
  std::string_view text;
};
constexpr NamedEscape NamedEscapes[] = {{'\t', "\\t"}, {'\n', "\\n"}, {'\r', "\\r"}};

bool isC1(char32_t character) {
  return character >= 0x80 && character <= 0x9F;
}

// Characters a terminal shows as nothing, or that reorder the text around them (the bidi
// controls): raw, a value "12" and a right-to-left override would show its result as "5.73".
struct Invisible {
  char32_t first;
  char32_t last;
};
constexpr Invisible InvisibleCharacters[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x061C, 0x061C},    // Arabic letter mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x200B, 0x200F},    // zero-width space, joiners, left-to-right and right-to-left marks
    {0x2028, 0x202E},    // line and paragraph separators, bidi embeddings and overrides
    {0x2060, 0x2064},    // word joiner, invisible operators
    {0x2066, 0x206F},    // bidi isolates, deprecated format characters
    {0xFEFF, 0xFEFF},    // zero-width no-break space (a byte-order mark inside a text)
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x1D173, 0x1D17A},  // musical format characters
    {0xE0001, 0xE007F},  // tags
};

bool isInvisible(char32_t character) {
  for (const Invisible& range : InvisibleCharacters) {
    if (character >= range.first && character <= range.last) return true;
  }
  return false;
}

// A printable ASCII character that needs no escape: one column, itself.
bool standsForItself(char c, TextEscaper::Quotes quotes) {
  return c >= 0x20 && c < 0x7F && c != '\\' && (c != '"' || quotes == TextEscaper::Quotes::None);
}

// `prefix` and `digits` hexadecimal digits, standing for `bytes` bytes.
Piece hexEscape(std::string_view prefix, char32_t value, int digits, std::size_t bytes) {
  Piece piece = pieceOf(prefix, bytes, prefix.size() + static_cast<std::size_t>(digits));
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    piece.text[piece.size++] = Digits[(value >> shift) & 0xF];
  }
  return piece;
}

Piece byteEscape(char byte) {
  return hexEscape("\\x", static_cast<unsigned char>(byte), 2, 1);
}

// \uHHHH, or \UHHHHHHHH beyond U+FFFF, for a character of `bytes` bytes of UTF-8.
Piece characterEscape(char32_t character, std::size_t bytes) {
  if (character > 0xFFFF) return hexEscape("\\U", character, 8, bytes);
  return hexEscape("\\u", character, 4, bytes);
}

// A byte above 127: a character of the locale's encoding, or an escape; nothing when the text
// was cut inside the character.
std::optional<Piece> high(std::string_view text, bool goesOn, const InputCodeset& codeset) {
  if (!codeset.utf8) {
    const char32_t character = codeset.highBytes[static_cast<unsigned char>(text[0]) - 0x80];
    if (character == 0 || isC1(character) || isInvisible(character)) return byteEscape(text[0]);
    return pieceOf(text.substr(0, 1), 1, 1);
  }
  const Utf8::Reading reading = Utf8::read(text);
  switch (reading.kind) {
    case Utf8::Reading::Kind::Character:
      if (isC1(reading.character) || isInvisible(reading.character)) {
        return characterEscape(reading.character, reading.length);
      }
      return pieceOf(text.substr(0, reading.length), reading.length, 2);
    case Utf8::Reading::Kind::Cut:
      if (goesOn) return std::nullopt;
      break;
    case Utf8::Reading::Kind::Invalid:
      break;
  }
  return byteEscape(text[0]);
}

// The character or escape that starts `text`; nothing when the text was cut inside it.
std::optional<Piece> piece(std::string_view text, bool goesOn, TextEscaper::Quotes quotes,
                           const InputCodeset& codeset) {
  const char c = text[0];
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80) return high(text, goesOn, codeset);
  if (byte < 0x20 || byte == 0x7F) {
    for (const NamedEscape& named : NamedEscapes) {
      if (named.character == c) return pieceOf(named.text, 1, named.text.size());
    }
    return byteEscape(c);
  }
  if (standsForItself(c, quotes)) return pieceOf(text.substr(0, 1), 1, 1);
  const char escaped[] = {'\\', c};
  return pieceOf(std::string_view(escaped, 2), 1, 2);
}

}  // namespace

std::string TextEscaper::shown(std::string_view text, std::uint64_t length, std::size_t columns,
                               Quotes quotes) const {
  std::string into;
  append(into, text, length, columns, quotes);
  return into;
}

std::string_view TextEscaper::written(std::string_view text, std::uint64_t length,
                                      std::size_t columns, Quotes quotes, std::string& room) const {
  if (standsAsItIs(text, length, columns, quotes)) return text;
  room.clear();
  appendEscaped(room, text, length, columns, quotes);
  return room;
}

void TextEscaper::append(std::string& into, std::string_view text, std::uint64_t length,
                         std::size_t columns, Quotes quotes) const {
  if (standsAsItIs(text, length, columns, quotes)) {
    into += text;
    return;
  }
  appendEscaped(into, text, length, columns, quotes);
}

// Most values are whole and stand for themselves: written as they are.
bool TextEscaper::standsAsItIs(std::string_view text, std::uint64_t length, std::size_t columns,
                               Quotes quotes) {
  return quotes == Quotes::None && text.size() == length && text.size() <= columns &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return standsForItself(c, Quotes::None); });
}

void TextEscaper::appendEscaped(std::string& into, std::string_view text, std::uint64_t length,
                                std::size_t columns, Quotes quotes) const {
  const bool quoted = quotes == Quotes::Double;
  const std::size_t room = columns - std::min<std::size_t>(columns, quoted ? 2 : 0);
  const bool goesOn = text.size() < length;
  const std::size_t start = into.size();
  if (quoted) into += '"';
  if (escape(into, text, goesOn, room, quotes) == length) {
    if (quoted) into += '"';
    return;
  }
  // Cut: as much as leaves room for the whole length after it.
  constexpr std::string_view Open = "...(";
  constexpr std::string_view Close = " bytes)";
  std::array<char, Open.size() + 20 + Close.size()> mark{};
  char* end = std::copy(Open.begin(), Open.end(), mark.begin());
  end = std::to_chars(end, mark.data() + mark.size(), length).ptr;
  end = std::copy(Close.begin(), Close.end(), end);
  const std::string_view cut(mark.data(), static_cast<std::size_t>(end - mark.data()));
  into.resize(start);
  if (quoted) into += '"';
  escape(into, text, goesOn, room - std::min(room, cut.size()), quotes);
  if (quoted) into += '"';
  into += cut;
}

std::size_t TextEscaper::escape(std::string& into, std::string_view text, bool goesOn,
                                std::size_t columns, Quotes quotes) const {
  std::size_t bytes = 0;
  std::size_t used = 0;
  while (bytes < text.size()) {
    // Most of a value stands for itself: taken as one run.
    const std::size_t runEnd = bytes + std::min(text.size() - bytes, columns - used);
    std::size_t run = bytes;
    while (run < runEnd && standsForItself(text[run], quotes)) ++run;
    into.append(text.data() + bytes, run - bytes);
    used += run - bytes;
    bytes = run;
    if (bytes == text.size()) break;
    const std::optional<Piece> next = piece(text.substr(bytes), goesOn, quotes, codeset_);
    if (!next || next->columns > columns - used) break;
    into.append(next->text.data(), next->size);
    bytes += next->bytes;
    used += next->columns;
  }
  return bytes;
}

}  // namespace wheelbase
