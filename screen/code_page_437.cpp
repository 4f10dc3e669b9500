/*
 * Finds a character's code by linear search of the upper half: a match at index 5 gives 0x85.
 */
#include "screen/code_page_437.h"

#include <cstddef>

namespace wheelbase {

std::optional<std::uint8_t> CodePage437::upperCodeFor(char32_t codePoint) {
  for (std::size_t i = 0; i < HighCodePoints.size(); ++i) {
    if (HighCodePoints[i] == codePoint) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace wheelbase
