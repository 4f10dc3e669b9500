#pragma once

#include <cstdint>
#include <string_view>

#include "cli/text_streams.h"
#include "estimate/line_estimate.h"

namespace wheelbase {

// What the entry's reader makes of one value, and what of it the reader leaves: the command
// line says both, so that a typo is told from a measurement outside the model and a value is
// never taken for another without a word.
struct ValueReading {
  enum class Result {
    Speed,       // a case of the model applies
    OutOfRange,  // a number outside the model
    TooLarge,    // a number too large for single precision (the screen's error 6)
    NotANumber,  // no number starts the value (the entry reads 0)
    NotText,     // a line that holds a NUL byte: not read at all
  };

  // `value` must outlive the reading.
  static ValueReading of(const InputLine& value) { return ValueReading(value); }

  Result result;
  LineEstimate estimate;  // unless NotText
  // For a number: what follows it, past the blanks after it, as far as the value was kept,
  // and the whole length of that (the value may go on beyond what was kept).
  std::string_view unread;
  std::uint64_t unreadLength = 0;

  // Why a number that was typed is read as 0 ("it has more than 18 digits"); empty when the
  // number read is the one typed.
  std::string_view droppedText() const;
  // Whether the number read is all the value says: nothing follows it, nothing was dropped.
  // Inline, as the command line asks it of every value, and most are so.
  bool whole() const {
    return unreadLength == 0 && estimate.typed.dropped == TypedNumber::Dropped::No;
  }

 private:
  // Made where it is returned, its estimate too, so that neither is copied on the way.
  explicit ValueReading(const InputLine& value);
};

}  // namespace wheelbase
