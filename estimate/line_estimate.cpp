/*
 * Takes a typed line through reading, rounding to single precision, the range tests and the
 * formula; the tests and the formula both work on the rounded value, not on the number as typed.
 */
#include "estimate/line_estimate.h"

#include "estimate/number_reader.h"

namespace wheelbase {

LineEstimate LineEstimate::of(std::string_view line) {
  std::size_t readTo = 0;
  const TypedNumber typed = readTypedNumber(line.substr(0, LineLimit), readTo);
  LineEstimate estimate;
  estimate.typed = typed;
  estimate.readTo = readTo;
  const auto stored = storeSingle(typed.value());
  // The case and speed keep their defaults here, so only the outcome tells this line from one
  // below the range.
  if (!stored) {
    estimate.outcome = Outcome::TooLarge;
    return estimate;
  }
  estimate.stored = *stored;
  estimate.formulaCase = SpeedEstimator::selectCase(*stored);
  switch (estimate.formulaCase) {
    case FormulaCase::BelowRange:
    case FormulaCase::AboveRange:
      estimate.outcome = Outcome::OutOfRange;
      break;
    case FormulaCase::Case1:
    case FormulaCase::Case2:
    case FormulaCase::Case3:
      estimate.outcome = Outcome::Speed;
      estimate.speed = toSingle(SpeedEstimator::extended(estimate.formulaCase, *stored));
      break;
  }
  return estimate;
}

}  // namespace wheelbase
