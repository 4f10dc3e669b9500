#pragma once

#include "estimate/formula_case.h"

namespace wheelbase {

// The empirical model of SAE Paper #700897: impact speed (mph) from the reduction of a
// motorcycle's wheelbase (inches), for reductions from 0.01 up to 13 inches.
class SpeedEstimator {
 public:
  // The range tests on the stored single-precision reduction, against the double 0.01 and
  // the exact 5 and 13.
  static FormulaCase selectCase(float wheelbaseReduction);
  // The speed for Case1, Case2 or Case3, carried with a 64-bit significand and rounded to
  // single precision once, when it is stored.
  static float evaluate(FormulaCase formulaCase, float wheelbaseReduction);
};

}  // namespace wheelbase
