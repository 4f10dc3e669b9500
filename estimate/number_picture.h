#pragma once

#include <string>
#include <string_view>

namespace wheelbase {

// The picture "##.#": two integer positions, the point, one decimal; halves rounded up, away
// from zero, decided on the value's first 16 significant digits. A number that does not fit
// is written as "%", its general form and one blank.
class NumberPicture {
 public:
  static constexpr std::size_t Width = 4;  // of the field
  // The four characters, when the rounded number fits them, else nothing (empty): worked out
  // from the value alone, without a formatter, and kept in a table of every field there is.
  // A view, not an optional one, so that it comes back in registers.
  static std::string_view field(float value);
  // The field, or the text of a number that does not fit.
  static std::string format(float value);
  // The picture without the blanks before it, as the command line writes a speed ("20.3"),
  // added to the end of a line being made.
  static void appendTrimmed(std::string& into, float value);
};

}  // namespace wheelbase
