#include "estimate/speed_estimator.h"

namespace wheelbase {
namespace {

// The steps need at least the 64-bit significand of the x87 format.
static_assert(ExtendedArithmetic::SignificandBits >= 64);

// The model's decimal constants are doubles (the double nearest each decimal) and enter the
// extended-precision steps with their exact double values.
Extended wide(double constant) {
  return Extended(constant);
}

// Each formula is written one operation a statement, in the order the model rounds them: every
// step rounds to the 64-bit significand, and the build keeps the compiler from fusing a
// multiply and an add (-ffp-contract=off), which would skip a rounding.

// S = (W x 0.4 + 13) + W^2 x 0.2
Extended case1(Extended w) {
  Extended a = w * wide(0.4);
  a = a + wide(13);
  Extended b = w * w;
  b = b * wide(0.2);
  return a + b;
}

// S = W x 2.5 + 7.5
Extended case2(Extended w) {
  const Extended a = w * wide(2.5);
  return a + wide(7.5);
}

// S = (5183.333 - W x 762.308) + W^2 x 28.205
Extended case3(Extended w) {
  Extended a = w * wide(762.308);
  a = wide(5183.333) - a;
  Extended b = w * w;
  b = b * wide(28.205);
  return a + b;
}

}  // namespace

FormulaCase SpeedEstimator::selectCase(float wheelbaseReduction) {
  const double w = wheelbaseReduction;  // widened exactly; the limit is never narrowed
  if (w < LowerLimit) return FormulaCase::BelowRange;
  if (w < CaseLimit) return FormulaCase::Case1;
  if (w < UpperLimit) return FormulaCase::Case2;
  if (w == UpperLimit) return FormulaCase::Case3;
  return FormulaCase::AboveRange;
}

Extended SpeedEstimator::extended(FormulaCase formulaCase, float wheelbaseReduction) {
  switch (formulaCase) {
    case FormulaCase::Case1:
      return case1(Extended(wheelbaseReduction));
    case FormulaCase::Case2:
      return case2(Extended(wheelbaseReduction));
    case FormulaCase::Case3:
      return case3(Extended(wheelbaseReduction));
    case FormulaCase::BelowRange:
    case FormulaCase::AboveRange:
      break;
  }
  return Extended();
}

}  // namespace wheelbase
