#include "cli/text_escaper.h"

#include <algorithm>
#include <optional>

#include "cli/escaped_code_points.h"
#include "screen/utf8.h"

namespace wheelbase {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

// What one character or escape added: how many bytes of the text it stands for, and how many
// columns it takes at most on a terminal.
struct Step {
  std::size_t bytes;
  std::size_t columns;
};

struct NamedEscape {
  char character;
  std::string_view text;
};
constexpr NamedEscape NamedEscapes[] = {{'\t', "\\t"}, {'\n', "\\n"}, {'\r', "\\r"}};

bool isC1(char32_t character) {
  return character >= 0x80 && character <= 0x9F;
}

// Raw, a value "1", U+034F and "2" would read "12" on a terminal, and a bidi override would
// turn the line around it.
bool isEscaped(char32_t character) {
  const auto* const after = std::upper_bound(
      std::begin(EscapedCodePoints::Ranges), std::end(EscapedCodePoints::Ranges), character,
      [](char32_t c, const EscapedCodePoints::Range& range) { return c < range.first; });
  return after != std::begin(EscapedCodePoints::Ranges) && character <= (after - 1)->last;
}

// A printable ASCII character that needs no escape with these quotes: one column, itself.
bool standsAsItIs(char c, TextEscaper::Quotes quotes) {
  return TextEscaper::standsForItself(c) && (c != '"' || quotes == TextEscaper::Quotes::None);
}

// `prefix` and `digits` hexadecimal digits, standing for `bytes` bytes.
Step appendHex(std::string& into, std::string_view prefix, char32_t value, int digits,
               std::size_t bytes) {
  into += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) into += Digits[(value >> shift) & 0xF];
  return {bytes, prefix.size() + static_cast<std::size_t>(digits)};
}

Step appendByte(std::string& into, char byte) {
  return appendHex(into, "\\x", static_cast<unsigned char>(byte), 2, 1);
}

// \uHHHH, or \UHHHHHHHH beyond U+FFFF, for a character of `bytes` bytes of UTF-8.
Step appendCharacterEscape(std::string& into, char32_t character, std::size_t bytes) {
  if (character > 0xFFFF) return appendHex(into, "\\U", character, 8, bytes);
  return appendHex(into, "\\u", character, 4, bytes);
}

// A byte above 127: a character of the locale's encoding, or an escape; nothing when the text
// was cut inside the character.
std::optional<Step> appendHigh(std::string& into, std::string_view text, bool goesOn,
                               const InputCodeset& codeset) {
  if (!codeset.utf8) {
    const char32_t character = codeset.highBytes[static_cast<unsigned char>(text[0]) - 0x80];
    if (character == 0 || isC1(character) || isEscaped(character)) {
      return appendByte(into, text[0]);
    }
    into += text[0];
    return Step{1, 1};
  }
  const Utf8::Reading reading = Utf8::read(text);
  switch (reading.kind) {
    case Utf8::Reading::Kind::Character:
      if (isC1(reading.character) || isEscaped(reading.character)) {
        return appendCharacterEscape(into, reading.character, reading.length);
      }
      into += text.substr(0, reading.length);
      return Step{reading.length, 2};
    case Utf8::Reading::Kind::Cut:
      if (goesOn) return std::nullopt;
      break;
    case Utf8::Reading::Kind::Invalid:
      break;
  }
  return appendByte(into, text[0]);
}

// The character or escape that starts `text`; nothing when the text was cut inside it.
std::optional<Step> appendPiece(std::string& into, std::string_view text, bool goesOn,
                                TextEscaper::Quotes quotes, const InputCodeset& codeset) {
  const char c = text[0];
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80) return appendHigh(into, text, goesOn, codeset);
  if (byte < 0x20 || byte == 0x7F) {
    for (const NamedEscape& named : NamedEscapes) {
      if (named.character != c) continue;
      into += named.text;
      return Step{1, named.text.size()};
    }
    return appendByte(into, c);
  }
  if (!standsAsItIs(c, quotes)) into += '\\';
  into += c;
  return Step{1, standsAsItIs(c, quotes) ? 1U : 2U};
}

}  // namespace

std::string_view TextEscaper::escaped(std::string_view text, std::uint64_t length,
                                      std::size_t columns, Quotes quotes, std::string& room) const {
  room.clear();
  const bool quoted = quotes == Quotes::Double;
  const std::size_t width = columns - std::min<std::size_t>(columns, quoted ? 2 : 0);
  const bool goesOn = text.size() < length;
  if (quoted) room += '"';
  if (escape(room, text, goesOn, width, quotes) == length) {
    if (quoted) room += '"';
    return room;
  }
  // Cut: as much as leaves room for the whole length after it.
  const std::string cut = "...(" + std::to_string(length) + " bytes)";
  room.clear();
  if (quoted) room += '"';
  escape(room, text, goesOn, width - std::min(width, cut.size()), quotes);
  if (quoted) room += '"';
  room += cut;
  return room;
}

std::size_t TextEscaper::escape(std::string& into, std::string_view text, bool goesOn,
                                std::size_t columns, Quotes quotes) const {
  std::size_t bytes = 0;
  std::size_t used = 0;
  while (bytes < text.size()) {
    // Most of a value stands for itself: taken as one run.
    const std::size_t runEnd = bytes + std::min(text.size() - bytes, columns - used);
    std::size_t run = bytes;
    while (run < runEnd && standsAsItIs(text[run], quotes)) ++run;
    into.append(text.data() + bytes, run - bytes);
    used += run - bytes;
    bytes = run;
    if (bytes == text.size()) break;
    const std::size_t before = into.size();
    const std::optional<Step> step =
        appendPiece(into, text.substr(bytes), goesOn, quotes, codeset_);
    if (!step || step->columns > columns - used) {
      into.resize(before);
      break;
    }
    bytes += step->bytes;
    used += step->columns;
  }
  return bytes;
}

}  // namespace wheelbase
