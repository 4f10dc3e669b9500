#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "estimate/line_estimate.h"
#include "estimate/speed_estimator.h"

namespace wheelbase {

// A typed entry whose result the program's texts rest on (the model's worked values, the
// help's and the README's examples), with what it must give: the outcome, the case, the
// stored speed exactly and the speed as the result line shows it.
struct WorkedExample {
  std::string_view entry;
  LineEstimate::Outcome outcome;
  FormulaCase formulaCase;  // for Speed and OutOfRange
  float speed;              // for Speed: the exact single-precision value
  std::string_view shown;   // for Speed: the picture without its leading blanks

  // Whether the estimate of the entry gives what the example says, bit for bit.
  bool heldBy(const LineEstimate& estimate) const;

  static constexpr std::size_t Count = 21;
  static const std::array<WorkedExample, Count> Table;
};

}  // namespace wheelbase
