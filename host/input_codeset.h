#pragma once

#include <array>

namespace wheelbase {

// What the bytes of text mean in the machine's locale: UTF-8, or one byte a character in
// another codeset, whose bytes 128 to 255 stand for these characters (0: none). Typed keys
// are read in it, and the command line's output is escaped for it.
struct InputCodeset {
  bool utf8 = true;
  std::array<char32_t, 128> highBytes{};
};

}  // namespace wheelbase
