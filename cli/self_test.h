#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "estimate/line_estimate.h"
#include "estimate/speed_sweep.h"
#include "estimate/worked_example.h"
#include "host/build_identity.h"
#include "host/local_date_time.h"

namespace wheelbase {

// The validation of the copy that runs, on the machine it runs on: the sweep of every
// single-precision reduction in range against the fingerprint built in, and the worked
// examples against their table, then a record in plain text for a laboratory's file. The
// sweep is worked in slices, so that its caller can show the progress or yield between them;
// the computations are handed in, so that a wrong one can be shown to fail.
class SelfTest {
 public:
  using LineEstimator = LineEstimate (*)(std::string_view line);
  struct Status {
    static constexpr int Passed = 0;
    static constexpr int Failed = 1;
  };
  // Reductions a caller sweeps between two looks at the progress: about a hundredth of it.
  static constexpr std::uint64_t Slice = 1 << 20;

  explicit SelfTest(SpeedSweep::Computation sweep = SpeedSweep::model,
                    LineEstimator lines = LineEstimate::of);

  void advance(std::uint64_t count) { sweep_.advance(count); }
  bool finished() const { return sweep_.finished(); }
  // The share of the sweep done, from 0 to 1.
  double progress() const {
    return static_cast<double>(sweep_.done()) / static_cast<double>(SpeedSweep::Size);
  }
  // Once finished: whether the fingerprint and every example came out as built in.
  bool passed() const;
  int status() const { return passed() ? Status::Passed : Status::Failed; }
  // Once finished: the validation record of the copy `build`, each line within 80 columns.
  std::string record(const LocalDateTime& ranAt, const BuildIdentity& build) const;

 private:
  bool examplePassed(std::size_t index) const;
  void appendExamples(std::string& text) const;

  SpeedSweep sweep_;
  std::array<LineEstimate, WorkedExample::Count> examples_;  // what each entry gave
};

}  // namespace wheelbase
