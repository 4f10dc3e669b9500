/*
 * Turns an input's blocks into UTF-8 text by a small state machine. The first bytes are held until
 * they match a byte-order mark or rule out all three; from then on each block takes the path of
 * the encoding chosen. Bytes, units and surrogates cut by a block's end wait in members, so blocks
 * must come in order, with the finishing call last.
 */
#include "cli/input_decoder.h"

#include "screen/utf8.h"

namespace wheelbase {
namespace {

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void InputDecoder::decode(std::string_view bytes, std::string& text) {
  switch (encoding_) {
    case Encoding::Unknown:
      held_ += bytes;
      decideEncoding(text);
      return;
    case Encoding::Bytes:
      text += bytes;
      return;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
      decodeUtf16(bytes, text);
      return;
  }
}

void InputDecoder::finish(std::string& text) {
  if (encoding_ == Encoding::Unknown) {
    encoding_ = Encoding::Bytes;
    text += held_;
    held_.clear();
  }
  // A high surrogate and an odd byte pending together give one replacement character, not two.
  if (highSurrogate_ != 0 || !halfUnit_.empty()) character(Utf8::Replacement, text);
  highSurrogate_ = 0;
  halfUnit_.clear();
}

// Waits while the bytes held could still be the start of a mark.
void InputDecoder::decideEncoding(std::string& text) {
  // The byte-order marks an input may start with, and what each says of the rest.
  struct Mark {
    std::string_view bytes;
    Encoding encoding;
  };
  static constexpr Mark Marks[] = {
      {"\xEF\xBB\xBF", Encoding::Bytes},
      {"\xFF\xFE", Encoding::Utf16LittleEndian},
      {"\xFE\xFF", Encoding::Utf16BigEndian},
  };
  for (const Mark& mark : Marks) {
    if (held_.starts_with(mark.bytes)) {
      encoding_ = mark.encoding;
      // A copy, since the bytes held are cleared before the rest is decoded under the encoding now
      // set.
      const std::string rest = held_.substr(mark.bytes.size());
      held_.clear();
      decode(rest, text);
      return;
    }
    // Also true when nothing is held yet, so an empty first block decides nothing.
    if (mark.bytes.starts_with(held_)) return;
  }
  encoding_ = Encoding::Bytes;
  text += held_;
  held_.clear();
}

void InputDecoder::decodeUtf16(std::string_view bytes, std::string& text) {
  const bool little = encoding_ == Encoding::Utf16LittleEndian;
  auto pair = [little](char a, char b) {
    // Through unsigned char, as a byte from 0x80 up would sign-extend where char is signed. Bytes
    // 41 00 give 0x0041 little end first, 0x4100 big.
    const auto first = static_cast<unsigned char>(a);
    const auto second = static_cast<unsigned char>(b);
    return static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
  };
  if (!halfUnit_.empty() && !bytes.empty()) {
    unit(pair(halfUnit_[0], bytes[0]), text);
    halfUnit_.clear();
    bytes.remove_prefix(1);
  }
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) unit(pair(bytes[i], bytes[i + 1]), text);
  if (i < bytes.size()) halfUnit_.assign(1, bytes[i]);
}

void InputDecoder::unit(char16_t unit, std::string& text) {
  if (highSurrogate_ != 0) {
    const char16_t high = highSurrogate_;
    highSurrogate_ = 0;
    if (isLowSurrogate(unit)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      character(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), text);
      return;
    }
    // The unit that broke the pair is not lost: it goes on below, and may itself start a new pair.
    character(Utf8::Replacement, text);
  }
  if (isHighSurrogate(unit)) {
    highSurrogate_ = unit;
    return;
  }
  character(isLowSurrogate(unit) ? Utf8::Replacement : unit, text);
}

void InputDecoder::character(char32_t character, std::string& text) {
  char bytes[Utf8::MaxLength];
  text.append(bytes, Utf8::encode(character, bytes));
}

}  // namespace wheelbase
