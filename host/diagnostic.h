#pragma once

#include <string>
#include <string_view>

namespace wheelbase {

// A message of the program on standard error: one line after the program's name, so that a
// user who ran it in a script or a pipeline knows who speaks. Every message goes out through
// here; the parts that find a problem say only what it is.
struct Diagnostic {
  static constexpr std::string_view Prefix = "wheelbase-speed: ";

  static std::string line(std::string_view text) {
    std::string line(Prefix);
    line += text;
    line += '\n';
    return line;
  }
};

}  // namespace wheelbase
