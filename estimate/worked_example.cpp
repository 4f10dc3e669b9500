/*
 * Builds a constant table of typed entries with their expected results and compares an estimate
 * with one of them. The two helpers fill the fields an outcome needs, and heldBy reads just those,
 * so the others can hold fillers. A speed must agree in three ways: case, stored bits and
 * displayed text.
 */
#include "estimate/worked_example.h"

#include <string>

#include "estimate/float_bits.h"
#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

using Outcome = LineEstimate::Outcome;

constexpr WorkedExample withSpeed(std::string_view entry, FormulaCase formulaCase, float speed,
                                  std::string_view shown) {
  return {entry, Outcome::Speed, formulaCase, speed, shown};
}
// The speed 0 and the empty picture are fillers: heldBy compares only the case once the outcome
// agrees.
constexpr WorkedExample outOfRange(std::string_view entry, FormulaCase formulaCase) {
  return {entry, Outcome::OutOfRange, formulaCase, 0, {}};
}

}  // namespace

// Each speed is written with every decimal of its single-precision value, so the literal is
// that value exactly. Made by the compiler: no work at the program's start.
constinit const std::array<WorkedExample, WorkedExample::Count> WorkedExample::Table{
    outOfRange("0.01", FormulaCase::BelowRange),  // stored just below 0.01
    withSpeed("0.011", FormulaCase::Case1, 13.00442409515380859375f, "13.0"),
    withSpeed("0.5", FormulaCase::Case1, 13.25f, "13.3"),
    withSpeed("1", FormulaCase::Case1, 13.6000003814697265625f, "13.6"),
    withSpeed("2.5", FormulaCase::Case1, 15.25f, "15.3"),
    withSpeed("4.9", FormulaCase::Case1, 19.76200103759765625f, "19.8"),
    withSpeed("4.99", FormulaCase::Case1, 19.9760189056396484375f, "20.0"),
    withSpeed("5", FormulaCase::Case2, 20.0f, "20.0"),
    withSpeed("5.1", FormulaCase::Case2, 20.25f, "20.3"),  // a half, shown rounded up
    withSpeed("5,1", FormulaCase::Case2, 20.0f, "20.0"),   // read as 5
    withSpeed("5.14", FormulaCase::Case2, 20.3500003814697265625f, "20.4"),
    withSpeed("5.86", FormulaCase::Case2, 22.1499996185302734375f, "22.1"),
    withSpeed("6", FormulaCase::Case2, 22.5f, "22.5"),
    withSpeed("10.22", FormulaCase::Case2, 33.049999237060546875f, "33.0"),
    withSpeed("12", FormulaCase::Case2, 37.5f, "37.5"),
    withSpeed("12.9", FormulaCase::Case2, 39.75f, "39.8"),
    withSpeed("12.99", FormulaCase::Case2, 39.97499847412109375f, "40.0"),
    withSpeed("13", FormulaCase::Case3, 39.9739990234375f, "40.0"),
    outOfRange("13.000001", FormulaCase::AboveRange),
    outOfRange("99", FormulaCase::AboveRange),  // the screen's help code
    {"1E39", Outcome::TooLarge, FormulaCase::BelowRange, 0, {}},
};

bool WorkedExample::heldBy(const LineEstimate& estimate) const {
  // Checked first because the outcome decides which of the other fields mean anything.
  if (estimate.outcome != outcome) return false;
  switch (outcome) {
    case Outcome::Speed: {
      std::string picture;
      NumberPicture::appendTrimmed(picture, estimate.speed);
      // The bits tell apart what the picture rounds together: 12.99 and 13 both show 40.0, but
      // their stored speeds are about 39.975 and 39.974.
      return estimate.formulaCase == formulaCase &&
             FloatBits::of(estimate.speed) == FloatBits::of(speed) && picture == shown;
    }
    case Outcome::OutOfRange:
      return estimate.formulaCase == formulaCase;
    // Nothing more to compare: 1E39 is beyond the largest float, about 3.4 x 10^38, so the case in
    // its row is a filler too.
    case Outcome::TooLarge:
      return true;
  }
  return false;
}

}  // namespace wheelbase
