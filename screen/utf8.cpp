/*
 * Decodes the one character at the start of a text by matching its first byte against the forms
 * `encode` writes with.
 */
#include "screen/utf8.h"

namespace wheelbase {

Utf8::Reading Utf8::read(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  for (const Form& form : Forms) {
    if ((lead & form.leadMask) != form.leadBits) continue;
    char32_t character = lead & static_cast<std::uint8_t>(~form.leadMask);
    for (std::size_t i = 1; i < form.length; ++i) {
      if (i == text.size()) return {Reading::Kind::Cut};
      const auto next = static_cast<std::uint8_t>(text[i]);
      if ((next & 0xC0) != 0x80) return {Reading::Kind::Invalid};
      // Six bits a byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
      character = (character << 6) | (next & 0x3F);
    }
    // C0 AF would give 0x2F, below the two-byte form's least 0x80.
    if (character < form.least || character > form.greatest || isSurrogate(character)) {
      return {Reading::Kind::Invalid};
    }
    return {Reading::Kind::Character, character, form.length};
  }
  // Bytes 80 to BF and F8 to FF match no form.
  return {Reading::Kind::Invalid};
}

}  // namespace wheelbase
