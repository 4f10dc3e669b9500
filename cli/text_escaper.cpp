#include "cli/text_escaper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "console/utf8.h"

namespace wheelbase {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

// A character or an escape, held in place: the longest is \u00HH.
struct Piece {
  std::array<char, 6> text;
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

// A printable ASCII character that needs no escape: one column, itself.
bool standsForItself(char c, TextEscaper::Quotes quotes) {
  return c >= 0x20 && c < 0x7F && c != '\\' && (c != '"' || quotes == TextEscaper::Quotes::None);
}

// `prefix` and two hexadecimal digits, standing for `bytes` bytes.
Piece hexEscape(std::string_view prefix, unsigned value, std::size_t bytes) {
  Piece piece = pieceOf(prefix, bytes, prefix.size() + 2);
  piece.text[piece.size++] = Digits[(value >> 4) & 0xF];
  piece.text[piece.size++] = Digits[value & 0xF];
  return piece;
}

Piece byteEscape(char byte) {
  return hexEscape("\\x", static_cast<unsigned char>(byte), 1);
}

// A byte above 127: a character of the locale's encoding, or an escape; nothing when the text
// was cut inside the character.
std::optional<Piece> high(std::string_view text, bool goesOn, const InputCodeset& codeset) {
  if (!codeset.utf8) {
    const char32_t character = codeset.highBytes[static_cast<unsigned char>(text[0]) - 0x80];
    if (character == 0 || isC1(character)) return byteEscape(text[0]);
    return pieceOf(text.substr(0, 1), 1, 1);
  }
  const Utf8::Reading reading = Utf8::read(text);
  switch (reading.kind) {
    case Utf8::Reading::Kind::Character:
      if (isC1(reading.character)) return hexEscape("\\u00", reading.character, 2);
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
