#pragma once

#include <string>
#include <string_view>

namespace wheelbase {

// How the command line writes what it was given and what it worked out.
class ValueText {
 public:
  // A value as given, on one line: TAB, LF and CR as \t, \n and \r, every other control
  // character as \xHH.
  static std::string escaped(std::string_view value);
  // The exact decimal expansion of a single-precision value (0.01 is
  // 0.00999999977648258209228515625).
  static std::string exact(float value);
  // The shortest decimal that reads back as the same value (0.01 for the single nearest it).
  static std::string shortest(float value);
  static std::string shortest(long double value);
  // A speed as the result line shows it ("##.#"), without the blanks before it.
  static std::string speed(float speed);
};

}  // namespace wheelbase
