// Prints the names of the command line's options on one line, for the shell's completion:
// run when the program is built, so the completion offers what the program knows.
#include <iostream>

#include "cli/command_line.h"

int main() {
  const char* separator = "";
  for (const std::string_view name : wheelbase::CommandLine::optionNames()) {
    std::cout << separator << name;
    separator = " ";
  }
  std::cout << '\n';
  return std::cout.flush() ? 0 : 1;
}
