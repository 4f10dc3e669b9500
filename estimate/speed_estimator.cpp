#include "estimate/speed_estimator.h"

#include <limits>

namespace wheelbase {
namespace {

// The steps need at least the 64-bit significand of the x87 format (Linux and Windows on x86).
static_assert(std::numeric_limits<long double>::digits >= 64);

// The model's decimal constants are doubles (the double nearest each decimal) and enter the
// extended-precision steps with their exact double values.

constexpr long double wide(double constant) {
  return static_cast<long double>(constant);
}

// S = (W x linear + constant) + W^2 x square, one operation a statement, in the order the model
// rounds them: every step rounds to the 64-bit significand, and the build keeps the compiler
// from fusing a multiply and an add (-ffp-contract=off), which would skip a rounding. A
// negative linear constant makes the first part the subtraction the study writes (5183.333 -
// W x 762.308, the same rounding), and a square constant of 0 adds an exact 0 to a speed that
// is never 0 (case 2, S = W x 2.5 + 7.5).
long double worked(const SpeedEstimator::Formula& formula, long double w) {
  long double a = w * wide(formula.linear.value());
  a = a + wide(formula.constant.value());
  long double b = w * w;
  b = b * wide(formula.square.value());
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

long double SpeedEstimator::extended(FormulaCase formulaCase, float wheelbaseReduction) {
  const Formula* formula = formulaOf(formulaCase);
  return formula != nullptr ? worked(*formula, wheelbaseReduction) : 0;
}

}  // namespace wheelbase
