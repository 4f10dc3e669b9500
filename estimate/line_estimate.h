#pragma once

#include <cstddef>
#include <string_view>

#include "estimate/number_reader.h"
#include "estimate/speed_estimator.h"

namespace wheelbase {

// What one typed line gives, step by step, as the entry and the range tests take it: the
// number read from its first characters, the reduction stored in single precision, the case
// of the model and the speed.
struct LineEstimate {
  enum class Outcome {
    Speed,       // a case of the model applies
    OutOfRange,  // stored, but outside the model (the help code 99 included)
    TooLarge,    // too large for single precision: the entry's run-time error 6
  };
  static constexpr std::size_t LineLimit = 255;  // what the entry keeps of a typed line

  static LineEstimate of(std::string_view line);

  // The number read, and for Speed the formula's result (mph) before the store: worked out
  // again where they are shown, the same to the bit, rather than stored for every line (an
  // 80-bit store costs the processor several steps).
  Extended numberRead() const { return typed.value(); }
  Extended extended() const { return SpeedEstimator::extended(formulaCase, stored); }

  TypedNumber typed;       // the number as typed, 0 where none was read
  std::size_t readTo = 0;  // where the reader stopped: at the end of the number
                           // and one comma
  float stored = 0;        // the reduction W, unless TooLarge
  FormulaCase formulaCase = FormulaCase::BelowRange;
  float speed = 0;  // mph, for Speed: the formula's result stored
  Outcome outcome = Outcome::OutOfRange;
};

}  // namespace wheelbase
