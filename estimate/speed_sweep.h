#pragma once

#include <cstdint>

#include "estimate/speed_estimator.h"

namespace wheelbase {

// Every single-precision reduction from the one nearest 0.01 (stored just below the model,
// so out of range) up to 13, its case and speed, and every 1024th speed's picture, folded in
// order into one number (FNV-1a): a build whose arithmetic differs in one bit anywhere in the
// range gives another. Worked in slices, so that a caller can show progress or yield between
// them; the computation is handed in, so that a wrong one can be shown to fail.
class SpeedSweep {
 public:
  // What the computation gives for one stored reduction.
  struct Point {
    FormulaCase formulaCase;
    float speed;  // 0 outside the range
  };
  using Computation = Point (*)(float wheelbaseReduction);

  // What every correct build gives: the Linux build's, which the web page's arithmetic
  // (another long double, another library's digits) and the Windows build's give too.
  static constexpr std::uint64_t ExpectedFingerprint = 0xc58a99e0ec609806;
  // The sweep runs over the bit patterns: consecutive patterns of positive floats are
  // consecutive values.
  static constexpr std::uint32_t FirstBits = 0x3C23D70A;  // 0.0099999998, the entry 0.01
  static constexpr std::uint32_t LastBits = 0x41500000;   // 13
  // The reductions swept: 86,780,151.
  static constexpr std::uint64_t Size = std::uint64_t{LastBits} - FirstBits + 1;

  // The program's own computation: the range tests, then the case's formula.
  static Point model(float wheelbaseReduction);

  explicit SpeedSweep(Computation computation = model) : computation_(computation) {}

  // Folds in the next `count` reductions, fewer at the end of the sweep.
  void advance(std::uint64_t count);
  std::uint64_t done() const { return done_; }
  bool finished() const { return done_ == Size; }
  // The fold of the reductions done so far; the sweep's fingerprint once finished.
  std::uint64_t fingerprint() const { return hash_; }

 private:
  void fold(std::uint32_t word) { hash_ = (hash_ ^ word) * 1099511628211u; }

  Computation computation_;
  std::uint64_t done_ = 0;
  std::uint64_t hash_ = 1469598103934665603u;  // FNV-1a's offset basis
};

}  // namespace wheelbase
