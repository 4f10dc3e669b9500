#pragma once

#include <string>

namespace wheelbase {

// The picture "##.#": two integer positions, the point, one decimal; halves rounded up, away
// from zero, decided on the value's first 16 significant digits. A number that does not fit
// is written as "%", its general form and one blank.
class NumberPicture {
 public:
  static std::string format(float value);
};

}  // namespace wheelbase
