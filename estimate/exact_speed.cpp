#include "estimate/exact_speed.h"

#include <string>

#include "estimate/decimal_text.h"

namespace wheelbase {
namespace {

// A limit of the range tests as the decimal the explanation writes: each is a short decimal.
ExactDecimal limit(double value) {
  return ExactDecimal::of(DecimalText::shortest(static_cast<float>(value)));
}

FormulaCase exactCase(const ExactDecimal& w) {
  if (w < limit(SpeedEstimator::LowerLimit)) return FormulaCase::BelowRange;
  if (w < limit(SpeedEstimator::CaseLimit)) return FormulaCase::Case1;
  if (w < limit(SpeedEstimator::UpperLimit)) return FormulaCase::Case2;
  if (w == limit(SpeedEstimator::UpperLimit)) return FormulaCase::Case3;
  return FormulaCase::AboveRange;
}

}  // namespace

ExactSpeed ExactSpeed::of(const TypedNumber& typed) {
  ExactSpeed exact;
  exact.typed = ExactDecimal(typed.negative, typed.digits, typed.exponent);
  exact.formulaCase = exactCase(exact.typed);
  // The case's formula with its constants as the study writes them.
  if (const SpeedEstimator::Formula* f = SpeedEstimator::formulaOf(exact.formulaCase)) {
    const ExactDecimal& w = exact.typed;
    exact.speed = ExactDecimal::of(f->constant.text()) + ExactDecimal::of(f->linear.text()) * w +
                  ExactDecimal::of(f->square.text()) * w * w;
  }
  return exact;
}

}  // namespace wheelbase
