#pragma once

namespace wheelbase {

// The outcome of the range tests: outside the model below or above, or one of its three cases.
enum class FormulaCase { BelowRange, Case1, Case2, Case3, AboveRange };

// The empirical model of SAE Paper #700897: impact speed (mph) from the reduction of a
// motorcycle's wheelbase (inches), for reductions from 0.01 up to 13 inches.
class SpeedEstimator {
 public:
  // The range tests on the stored single-precision reduction, against the double 0.01 and
  // the exact 5 and 13.
  static FormulaCase selectCase(float wheelbaseReduction);
  // The speed for Case1, Case2 or Case3, carried with a 64-bit significand and rounded to
  // single precision once, when it is stored; 0 outside the range, where there is no formula.
  static float evaluate(FormulaCase formulaCase, float wheelbaseReduction);
};

}  // namespace wheelbase
