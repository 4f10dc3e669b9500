#include "screen/utf8.h"

#include <cstdint>

namespace wheelbase {
namespace {

// The forms of a character, shortest first: the marks of its first byte, how many bytes
// follow, and the least and greatest code point the form may hold.
struct Form {
  std::uint8_t leadMask;  // the bits that mark the first byte
  std::uint8_t leadBits;  // their value
  std::size_t length;
  char32_t least;
  char32_t greatest;
};
constexpr Form Forms[] = {
    {0x80, 0x00, 1, 0x0, 0x7F},
    {0xE0, 0xC0, 2, 0x80, 0x7FF},
    {0xF0, 0xE0, 3, 0x800, 0xFFFF},
    {0xF8, 0xF0, 4, 0x10000, 0x10FFFF},
};

bool isSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::size_t Utf8::encode(char32_t character, char* out) {
  if (isSurrogate(character) || character > 0x10FFFF) character = Replacement;
  for (const Form& form : Forms) {
    if (character > form.greatest) continue;
    for (std::size_t i = form.length - 1; i > 0; --i) {
      out[i] = static_cast<char>(0x80 | (character & 0x3F));
      character >>= 6;
    }
    out[0] = static_cast<char>(form.leadBits | character);
    return form.length;
  }
  return 0;  // not reached: every code point has a form above
}

Utf8::Reading Utf8::read(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  for (const Form& form : Forms) {
    if ((lead & form.leadMask) != form.leadBits) continue;
    char32_t character = lead & static_cast<std::uint8_t>(~form.leadMask);
    for (std::size_t i = 1; i < form.length; ++i) {
      if (i == text.size()) return {Reading::Kind::Cut};
      const auto next = static_cast<std::uint8_t>(text[i]);
      if ((next & 0xC0) != 0x80) return {Reading::Kind::Invalid};
      character = (character << 6) | (next & 0x3F);
    }
    if (character < form.least || character > form.greatest || isSurrogate(character)) {
      return {Reading::Kind::Invalid};
    }
    return {Reading::Kind::Character, character, form.length};
  }
  return {Reading::Kind::Invalid};
}

}  // namespace wheelbase
