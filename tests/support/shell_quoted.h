#pragma once

#include <string>
#include <string_view>

namespace wheelbase::testing {

// A word for a POSIX shell's command line, whatever it holds (a path with blanks, quotes or
// letters outside ASCII): in single quotes, each single quote of its own closed, escaped and
// opened again.
inline std::string shellQuoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace wheelbase::testing
