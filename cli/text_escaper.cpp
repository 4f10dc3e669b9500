#include "cli/text_escaper.h"

#include <algorithm>

#include "console/utf8.h"

namespace wheelbase {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

struct NamedEscape {
  char character;
  std::string_view text;
};
constexpr NamedEscape NamedEscapes[] = {{'\t', "\\t"}, {'\n', "\\n"}, {'\r', "\\r"}};

bool isC1(char32_t character) {
  return character >= 0x80 && character <= 0x9F;
}

std::string hex(std::string_view prefix, unsigned value) {
  std::string text(prefix);
  text += Digits[(value >> 4) & 0xF];
  text += Digits[value & 0xF];
  return text;
}

std::string byteEscape(char byte) {
  return hex("\\x", static_cast<unsigned char>(byte));
}

}  // namespace

std::string TextEscaper::shown(std::string_view text, std::uint64_t length, std::size_t columns,
                               Quotes quotes) const {
  const std::string_view quote = quotes == Quotes::Double ? "\"" : "";
  const std::size_t room = columns - std::min(columns, 2 * quote.size());
  const bool goesOn = text.size() < length;
  const Escaped whole = escaped(text, goesOn, room, quotes);
  if (whole.bytes == length) return std::string(quote) + whole.text + std::string(quote);
  const std::string cut = "...(" + std::to_string(length) + " bytes)";
  const Escaped part = escaped(text, goesOn, room - std::min(room, cut.size()), quotes);
  return std::string(quote) + part.text + std::string(quote) + cut;
}

TextEscaper::Escaped TextEscaper::escaped(std::string_view text, bool goesOn, std::size_t columns,
                                          Quotes quotes) const {
  Escaped result;
  std::size_t used = 0;
  while (result.bytes < text.size()) {
    const std::optional<Piece> next = piece(text.substr(result.bytes), goesOn, quotes);
    if (!next || next->columns > columns - used) break;
    result.text += next->text;
    result.bytes += next->bytes;
    used += next->columns;
  }
  return result;
}

std::optional<TextEscaper::Piece> TextEscaper::piece(std::string_view text, bool goesOn,
                                                     Quotes quotes) const {
  const char c = text[0];
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80) return high(text, goesOn);
  if (byte < 0x20 || byte == 0x7F) {
    for (const NamedEscape& named : NamedEscapes) {
      if (named.character == c) return Piece{std::string(named.text), 1, named.text.size()};
    }
    return Piece{byteEscape(c), 1, 4};
  }
  if (c == '\\' || (c == '"' && quotes == Quotes::Double)) return Piece{{'\\', c}, 1, 2};
  return Piece{std::string(1, c), 1, 1};
}

// A byte above 127: a character of the locale's encoding, or an escape.
std::optional<TextEscaper::Piece> TextEscaper::high(std::string_view text, bool goesOn) const {
  if (!codeset_.utf8) {
    const char32_t character = codeset_.highBytes[static_cast<unsigned char>(text[0]) - 0x80];
    if (character == 0 || isC1(character)) return Piece{byteEscape(text[0]), 1, 4};
    return Piece{std::string(1, text[0]), 1, 1};
  }
  const Utf8::Reading reading = Utf8::read(text);
  switch (reading.kind) {
    case Utf8::Reading::Kind::Character:
      if (isC1(reading.character)) return Piece{hex("\\u00", reading.character), 2, 6};
      return Piece{std::string(text.substr(0, reading.length)), reading.length, 2};
    case Utf8::Reading::Kind::Cut:
      if (goesOn) return std::nullopt;
      break;
    case Utf8::Reading::Kind::Invalid:
      break;
  }
  return Piece{byteEscape(text[0]), 1, 4};
}

}  // namespace wheelbase
