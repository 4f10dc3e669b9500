#include "estimate/exact_speed.h"

#include <string>

#include "estimate/decimal_text.h"

namespace wheelbase {
namespace {

// Each case as a polynomial in W, its constants as the study writes them:
// S = c0 + c1 W + c2 W^2.
struct Polynomial {
  FormulaCase formulaCase;
  std::string_view c0, c1, c2;
};
constexpr Polynomial Polynomials[] = {
    {FormulaCase::Case1, "13", "0.4", "0.2"},
    {FormulaCase::Case2, "7.5", "2.5", "0"},
    {FormulaCase::Case3, "5183.333", "-762.308", "28.205"},
};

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
  for (const Polynomial& p : Polynomials) {
    if (p.formulaCase != exact.formulaCase) continue;
    const ExactDecimal& w = exact.typed;
    exact.speed =
        ExactDecimal::of(p.c0) + ExactDecimal::of(p.c1) * w + ExactDecimal::of(p.c2) * w * w;
  }
  return exact;
}

}  // namespace wheelbase
