#pragma once

#include <string>
#include <vector>

namespace wheelbase {

// The program's arguments as the user typed them: the command line read as Unicode
// (GetCommandLineW, split by CommandLineToArgvW), each argument in UTF-8 for the rest of the
// program. The C runtime's argv is in the ANSI code page, which cannot hold every character.
class WindowsArguments {
 public:
  // Without the program's own name.
  static std::vector<std::string> read();
  // A command line split as Windows splits it, without the program's name.
  static std::vector<std::string> split(const wchar_t* commandLine);
};

}  // namespace wheelbase
