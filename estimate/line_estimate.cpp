#include "estimate/line_estimate.h"

#include "estimate/number_reader.h"

namespace wheelbase {

LineEstimate LineEstimate::of(std::string_view line) {
  // Read before the estimate is made, so that its number is stored once: an 80-bit store
  // costs the processor several steps.
  std::size_t readTo = 0;
  const TypedNumber typed = readTypedNumber(line.substr(0, LineLimit), readTo);
  LineEstimate estimate;
  estimate.typed = typed;
  estimate.numberRead = typed.value();
  estimate.readTo = readTo;
  const auto stored = storeSingle(estimate.numberRead);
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
      estimate.extended = SpeedEstimator::extended(estimate.formulaCase, *stored);
      estimate.speed = toSingle(estimate.extended);
      break;
  }
  return estimate;
}

}  // namespace wheelbase
