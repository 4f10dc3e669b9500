#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace wheelbase {

// The picture "##.#": two integer positions, the point, one decimal; halves rounded up, away
// from zero, decided on the value's first 16 significant digits. A number that does not fit
// is written as "%", its general form and one blank.
class NumberPicture {
 public:
  static constexpr std::size_t Width = 4;
  using Field = std::array<char, Width>;

  // The four characters, when the rounded number fits them; worked out from the value's bits
  // alone, without a formatter or any memory.
  static std::optional<Field> field(float value);
  // The field, or the text of a number that does not fit.
  static std::string format(float value);
};

}  // namespace wheelbase
