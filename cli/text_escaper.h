#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/input_codeset.h"

namespace wheelbase {

// How the command line writes a text it was given (a value, what the reader left of it), so
// that nothing in it reaches a terminal raw and each escape reads back one way:
//   \t \n \r   tab, line feed, carriage return
//   \xHH       any other C0 control, DEL, a C1 control given as one byte, and any byte that
//              is no character in the locale's encoding
//   \u00HH     a C1 control given as a UTF-8 character (U+0080 to U+009F)
//   \uHHHH     a character a terminal or a browser shows as nothing, as a blank of its own or
//   \UHHHHHHHH as a line break, or that is none to show (cli/escaped_code_points.h: a
//              zero-width space, a bidi override, a variation selector, a Hangul filler, an
//              unassigned or private code point); in a single-byte encoding such a byte is \xHH
//   \\         a backslash, and \" a double quote inside double quotes
// A text that is cut is cut between characters and escapes, never inside one, and
// "...(N bytes)" after it gives its whole length.
class TextEscaper {
 public:
  static constexpr std::size_t Unlimited = SIZE_MAX;
  enum class Quotes { None, Double };

  // `codeset`: the locale's, which the text is written in.
  explicit TextEscaper(const InputCodeset& codeset) : codeset_(codeset) {}

  // `text` holds the first bytes of a text `length` bytes long. It is written escaped, in
  // double quotes for Quotes::Double, at most `columns` wide with the quotes and the mark of a
  // cut (a character outside ASCII counts as two columns, as wide as it can be): the text
  // itself where every byte of it stands for itself (most values), else its escaped form, made
  // in `room`, whose memory is kept from one call to the next.
  std::string_view shown(std::string_view text, std::uint64_t length, std::size_t columns,
                         Quotes quotes, std::string& room) const {
    if (quotes == Quotes::None && text.size() == length && text.size() <= columns &&
        std::all_of(text.begin(), text.end(), standsForItself)) {
      return text;
    }
    return escaped(text, length, columns, quotes, room);
  }
  // Printable ASCII but the backslash: itself outside quotes, one column. Most values are
  // whole and made of these alone, and are written as they are, checked where they are shown.
  static bool standsForItself(char c) { return c >= 0x20 && c < 0x7F && c != '\\'; }

 private:
  [[gnu::cold]] std::string_view escaped(std::string_view text, std::uint64_t length,
                                         std::size_t columns, Quotes quotes,
                                         std::string& room) const;
  // Adds the text's escaped form to `into` as far as `columns` allow and says how many of its
  // bytes that stands for.
  std::size_t escape(std::string& into, std::string_view text, bool goesOn, std::size_t columns,
                     Quotes quotes) const;

  InputCodeset codeset_;
};

}  // namespace wheelbase
