/*
 * Converts whole UTF-16 strings to UTF-8 in one stateless pass, and UTF-8 to UTF-16 one byte at a
 * time. The second direction is a small state machine: a lead byte sets the payload bits, the
 * count of bytes missing and the range of the next one, and these members outlive the call. The
 * pieces of one stream must therefore go in order through one object, with finish() after the
 * last.
 */
#include "platform/windows/console_text.h"

namespace wheelbase {
namespace {

// The UTF-8 lead bytes: what they start, and the range of the byte after them (narrower
// where a wider one would allow overlong forms, surrogates or characters beyond U+10FFFF).
struct LeadByte {
  std::uint8_t first;
  std::uint8_t last;
  int following;
  std::uint8_t lowest;
  std::uint8_t highest;
};
constexpr LeadByte LeadBytes[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

void appendUtf8(char32_t character, std::string& out) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace

std::string ConsoleText::toUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      // The pair gives 20 bits above 0x10000, and ++at consumes its second half. D83D DE00:
      // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[++at] - 0xDC00), out);
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(Replacement, out);
    } else {
      appendUtf8(unit, out);
    }
  }
  return out;
}

std::u16string ConsoleText::toUtf16(std::string_view bytes) {
  std::u16string out;
  for (const char byte : bytes) decode(static_cast<std::uint8_t>(byte), out);
  return out;
}

std::u16string ConsoleText::finish() {
  if (missing_ == 0) return {};
  // Cleared, so a second call returns nothing and the object can start a new text.
  missing_ = 0;
  return std::u16string(1, Replacement);
}

// A byte that cannot go on the character begun ends it as U+FFFD and is read afresh.
void ConsoleText::decode(std::uint8_t byte, std::u16string& out) {
  if (missing_ > 0) {
    if (byte >= lowest_ && byte <= highest_) {
      character_ = (character_ << 6) | (byte & 0x3F);
      // Only the byte right after the lead has a narrowed range; later ones take the full 0x80 to
      // 0xBF.
      lowest_ = 0x80;
      highest_ = 0xBF;
      if (--missing_ == 0) append(character_, out);
      return;
    }
    missing_ = 0;
    out += Replacement;
  }
  if (byte < 0x80) {
    out += static_cast<char16_t>(byte);
    return;
  }
  for (const LeadByte& lead : LeadBytes) {
    if (byte >= lead.first && byte <= lead.last) {
      // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 bytes following. E2 82
      // AC starts with 2, then becomes 0x82 and 0x20AC.
      character_ = byte & (0x3F >> lead.following);
      missing_ = lead.following;
      lowest_ = lead.lowest;
      highest_ = lead.highest;
      return;
    }
  }
  // Bytes in no row, 0x80 to 0xC1 and 0xF5 to 0xFF, cannot start a character.
  out += Replacement;
}

void ConsoleText::append(char32_t character, std::u16string& out) {
  if (character < 0x10000) {
    out += static_cast<char16_t>(character);
    return;
  }
  character -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (character >> 10));
  out += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
}

}  // namespace wheelbase
