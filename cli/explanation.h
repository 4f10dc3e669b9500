#pragma once

#include <string>
#include <string_view>

#include "estimate/line_estimate.h"

namespace wheelbase {

// The computation for one value as a reconstructionist would put it in a report: the number
// read, the reduction stored, the range test and the case it selects, the formula with the
// value put in, the speed before and after rounding, and the study. Plain text, one line a
// step, no line wider than 80 columns.
class Explanation {
 public:
  // `estimate` is what the value gives.
  static std::string of(std::string_view value, const LineEstimate& estimate);
};

}  // namespace wheelbase
