#pragma once

#include <string_view>

namespace wheelbase {

// What differs between the machines' command lines, as each platform says it.
struct CommandLineConventions {
  std::string_view typedInputEnd;  // how values typed on "-" are ended: "Ctrl+D"
  std::string_view helpSwitch;     // a further way to ask for the help ("/?"), or none
};

}  // namespace wheelbase
