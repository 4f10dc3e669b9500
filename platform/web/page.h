#pragma once

#include <cstddef>
#include <string_view>

namespace wheelbase {

// The web page around the program: its terminal widget, reached through the functions the
// page's script gives the module.
class Page {
 public:
  // The bytes to the terminal widget.
  static void write(std::string_view bytes);
  // Takes at most `size` bytes the widget has given as input; how many.
  static std::size_t takeInput(char* into, std::size_t size);
  // Yields to the browser until input is waiting or `milliseconds` have passed (-1: until
  // input), using no CPU meanwhile.
  static void awaitInput(int milliseconds);
  // Yields to the browser for about this long.
  static void sleep(int milliseconds);
};

}  // namespace wheelbase
