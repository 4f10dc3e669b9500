#include "cli/value_reading.h"

#include <algorithm>
#include <cctype>

namespace wheelbase {
namespace {

static_assert(InputLine::Kept >= LineEstimate::LineLimit, "a line is kept as far as it is read");

// What a person sees as space between a number and what follows it.
bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the reader found digits in what it took for the number: a decimal digit, or the
// digits after a radix form's "&" and letter.
bool holdsDigits(std::string_view number) {
  const bool decimalDigit =
      std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  return decimalDigit || (number.starts_with('&') && number.size() >= 3);
}

ValueReading::Result resultOf(const LineEstimate& estimate) {
  switch (estimate.outcome) {
    case LineEstimate::Outcome::Speed:
      return ValueReading::Result::Speed;
    case LineEstimate::Outcome::OutOfRange:
      return ValueReading::Result::OutOfRange;
    case LineEstimate::Outcome::TooLarge:
      return ValueReading::Result::TooLarge;
  }
  return ValueReading::Result::OutOfRange;
}

}  // namespace

std::string_view ValueReading::droppedText() const {
  switch (estimate.typed.dropped) {
    case TypedNumber::Dropped::No:
      return {};
    case TypedNumber::Dropped::TooManyDigits:
      return "it has more than 18 digits";
    case TypedNumber::Dropped::ExponentWithoutDigits:
      return "its exponent has no digits";
    case TypedNumber::Dropped::PowerOutOfRange:
      return "its power of ten is beyond E-306 to E+306";
    case TypedNumber::Dropped::RadixBeyond16Bits:
      return "its radix form is beyond 16 bits";
  }
  return {};
}

ValueReading::ValueReading(const InputLine& value)
    : result(value.text ? Result::NotANumber : Result::NotText),
      estimate(value.text ? LineEstimate::of(value.start) : LineEstimate{}) {
  if (!value.text) return;
  const std::string_view text = value.start;
  // The reader took the blanks before the number and the number. A speed needs a number of
  // at least 0.01, which has digits: only a value without a speed is looked at again.
  std::size_t end = estimate.readTo;
  if (estimate.outcome != LineEstimate::Outcome::Speed) {
    std::size_t begin = 0;
    while (begin < end && isBlank(text[begin])) ++begin;
    if (!holdsDigits(text.substr(begin, end - begin))) return;
  }
  result = resultOf(estimate);
  while (end < text.size() && isBlank(text[end])) ++end;
  unread = text.substr(end);
  unreadLength = value.length - end;
}

}  // namespace wheelbase
