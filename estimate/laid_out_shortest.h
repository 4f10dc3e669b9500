#pragma once

#include <cstdlib>
#include <string>

namespace wheelbase {

// The shortest digits of a value, written [-]d[.ddd]e±XX as printf writes them, laid out fixed
// or scientific, whichever is shorter; a whole number is written fixed with all its digits
// (wholeText gives them), not padded with zeros.
template <typename WholeText>
inline std::string laidOutShortest(const std::string& scientific, WholeText wholeText) {
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string fixed = negative ? "-" : "";
  if (exponent >= static_cast<int>(scientific.size())) {
    return scientific;  // fixed would need more digits than the whole scientific text
  }
  if (exponent >= count - 1) {
    fixed = wholeText();
  } else if (exponent >= 0) {
    fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
             digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace wheelbase
