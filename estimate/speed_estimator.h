#pragma once

#include <string_view>

#include "estimate/extended.h"

namespace wheelbase {

// The outcome of the range tests: outside the model below or above, or one of its three cases.
enum class FormulaCase { BelowRange, Case1, Case2, Case3, AboveRange };

// The empirical model of SAE Paper #700897: impact speed (mph) from the reduction of a
// motorcycle's wheelbase (inches), for reductions from 0.01 up to 13 inches.
class SpeedEstimator {
 public:
  // Where the model comes from, as the program names it.
  static constexpr std::string_view Study = "SAE Paper #700897";
  static constexpr std::string_view StudyAuthors = "A.J. Korver et al.";
  // The range tests' limits: the double nearest 0.01 (the lowest reduction in the model),
  // where case 2 begins, and the one reduction of case 3, the highest.
  static constexpr double LowerLimit = 0.01;
  static constexpr int CaseLimit = 5;
  static constexpr int UpperLimit = 13;

  // The range tests on the stored single-precision reduction, against the double 0.01 and
  // the exact 5 and 13.
  static FormulaCase selectCase(float wheelbaseReduction);
  // The speed for Case1, Case2 or Case3, carried with a 64-bit significand to the end of the
  // formula; 0 outside the range, where there is no formula.
  static Extended extended(FormulaCase formulaCase, float wheelbaseReduction);
  // That speed rounded to single precision once, when it is stored.
  static float evaluate(FormulaCase formulaCase, float wheelbaseReduction) {
    return toSingle(extended(formulaCase, wheelbaseReduction));
  }
};

}  // namespace wheelbase
