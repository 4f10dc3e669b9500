#pragma once

#include <string_view>

#include "estimate/model_constant.h"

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

  // The formula of a case, S = (linear x W + constant) + square x W^2, with the constants as
  // the study gives them. The arithmetic, the explanation and the working by hand all read
  // them here.
  struct Formula {
    FormulaCase formulaCase;
    ModelConstant constant;
    ModelConstant linear;
    ModelConstant square;
  };
  static constexpr Formula Formulas[] = {
      {FormulaCase::Case1, "13", "0.4", "0.2"},
      {FormulaCase::Case2, "7.5", "2.5", "0"},
      {FormulaCase::Case3, "5183.333", "-762.308", "28.205"},
  };
  // The formula of Case1, Case2 or Case3; none outside the range.
  static constexpr const Formula* formulaOf(FormulaCase formulaCase) {
    for (const Formula& formula : Formulas) {
      if (formula.formulaCase == formulaCase) return &formula;
    }
    return nullptr;
  }

  // The range tests on the stored single-precision reduction, against the double 0.01 and
  // the exact 5 and 13.
  static FormulaCase selectCase(float wheelbaseReduction);
  // The speed for Case1, Case2 or Case3, carried with a 64-bit significand to the end of the
  // formula; 0 outside the range, where there is no formula.
  static long double extended(FormulaCase formulaCase, float wheelbaseReduction);
  // That speed rounded to single precision once, when it is stored.
  static float evaluate(FormulaCase formulaCase, float wheelbaseReduction) {
    return static_cast<float>(extended(formulaCase, wheelbaseReduction));
  }
};

}  // namespace wheelbase
