#pragma once

#include <string>

namespace wheelbase {

// How the command line writes the numbers it worked out. The append forms add to the end of
// a line being made, so that writing a line takes no memory of its own.
class ValueText {
 public:
  // The exact decimal expansion of a single-precision value (0.01 is
  // 0.00999999977648258209228515625).
  static std::string exact(float value);
  // The shortest decimal that reads back as the same value (0.01 for the single nearest it).
  static std::string shortest(float value);
  static std::string shortest(long double value);
  static void appendShortest(std::string& into, long double value);
  // A speed as the result line shows it ("##.#"), without the blanks before it.
  static std::string speed(float speed);
  static void appendSpeed(std::string& into, float speed);
};

}  // namespace wheelbase
