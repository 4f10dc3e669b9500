/*
 * Walks the swept reductions in bit-pattern order, folding each one's case and speed bits, and a
 * sample of formatted speeds, into the running hash.
 */
#include "estimate/speed_sweep.h"

#include <algorithm>

#include "estimate/float_bits.h"
#include "estimate/number_picture.h"

namespace wheelbase {
SpeedSweep::Point SpeedSweep::model(float wheelbaseReduction) {
  const FormulaCase formulaCase = SpeedEstimator::selectCase(wheelbaseReduction);
  return {formulaCase, SpeedEstimator::evaluate(formulaCase, wheelbaseReduction)};
}

void SpeedSweep::advance(std::uint64_t count) {
  // Capping by what is left keeps a huge count from wrapping the sum.
  const std::uint64_t end = done_ + std::min(count, Size - done_);
  for (; done_ < end; ++done_) {
    const auto bits = static_cast<std::uint32_t>(FirstBits + done_);
    const Point point = computation_(FloatBits::value(bits));
    fold(static_cast<std::uint32_t>(point.formulaCase));
    fold(FloatBits::of(point.speed));
    // Tests the pattern, not done_: the first picture comes 246 steps in, at 0x3C23D800.
    if (bits % 1024 == 0) {
      for (const char c : NumberPicture::format(point.speed)) fold(static_cast<unsigned char>(c));
    }
  }
}

}  // namespace wheelbase
