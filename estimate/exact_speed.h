#pragma once

#include <optional>

#include "estimate/exact_decimal.h"
#include "estimate/number_reader.h"
#include "estimate/speed_estimator.h"

namespace wheelbase {

// The model worked by hand on the number as typed: the range tests on the typed decimal
// against the limits as decimals, and the formula with its decimal constants, every step
// exact. What a person checking a report gets, which can differ from the program's speed,
// worked from the values as single and extended precision store them.
struct ExactSpeed {
  static ExactSpeed of(const TypedNumber& typed);

  ExactDecimal typed;  // the number read, exactly
  FormulaCase formulaCase = FormulaCase::BelowRange;
  std::optional<ExactDecimal> speed;  // mph, for Case1, Case2 and Case3
};

}  // namespace wheelbase
