#pragma once

#include <cstdint>

namespace wheelbase {

// One character cell: a code page 437 character code and its display attribute.
struct Cell {
  static constexpr std::uint8_t Blank = 0x20;
  static constexpr std::uint8_t NormalAttribute = 7;  // light grey on black

  std::uint8_t code = Blank;
  std::uint8_t attribute = NormalAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace wheelbase
