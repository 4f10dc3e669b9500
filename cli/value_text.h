#pragma once

#include <string>

namespace wheelbase {

// How the command line writes the numbers it worked out.
class ValueText {
 public:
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
