#pragma once

#include <string>

#include "cli/text_escaper.h"
#include "cli/text_streams.h"
#include "cli/value_reading.h"

namespace wheelbase {

// The computation for one value as a reconstructionist would put it in a report: the number
// read and what was not read, the reduction stored, the range test and the case it selects,
// the formula with the stored value written in full, the extended result before the store,
// the stored speed and the speed shown, a note where the typed decimal worked by hand shows
// otherwise, and the study. Plain text, a step a line (a long one goes on below), no line
// wider than 80 columns.
class Explanation {
 public:
  explicit Explanation(const TextEscaper& escaper) : escaper_(escaper) {}

  // `reading` is what `value` gives.
  std::string of(const InputLine& value, const ValueReading& reading) const;
  // The model's range, from its own limits: "0.01 to 13 inches".
  static std::string rangeText();

 private:
  void numberRead(std::string& text, const ValueReading& reading) const;

  const TextEscaper& escaper_;
};

}  // namespace wheelbase
