#pragma once

#include <string>
#include <string_view>

namespace wheelbase {

// The bytes of an input as UTF-8 text, as spreadsheets and shells write their files: a UTF-8
// byte-order mark at the start is dropped; a UTF-16 one (little or big end first) makes the
// rest UTF-16, written out as UTF-8 (a lone surrogate or a last odd byte as U+FFFD); any
// other input is passed on as it is. No I/O: bytes in, text out, block by block.
class InputDecoder {
 public:
  // Appends the text of `bytes`, the input's next bytes, to `text`.
  void decode(std::string_view bytes, std::string& text);
  // The end of the input: appends what was held back.
  void finish(std::string& text);

 private:
  enum class Encoding { Unknown, Bytes, Utf16LittleEndian, Utf16BigEndian };
  void decideEncoding(std::string& text);
  void decodeUtf16(std::string_view bytes, std::string& text);
  void unit(char16_t unit, std::string& text);
  static void character(char32_t character, std::string& text);

  Encoding encoding_ = Encoding::Unknown;
  std::string held_;            // the first bytes, until they show a mark or none
  std::string halfUnit_;        // the first byte of a UTF-16 unit split between blocks
  char16_t highSurrogate_ = 0;  // the first half of a pair, waiting for its second
};

}  // namespace wheelbase
