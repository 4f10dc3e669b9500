#pragma once

#include <string_view>

namespace wheelbase {

// What a line entry asks: its prompt, whether "? " follows it, and whether the screen line is
// ended after Enter.
struct EntryRequest {
  std::string_view prompt;
  bool questionMark = true;
  bool endLine = true;
};

}  // namespace wheelbase
