#include "cli/explanation.h"

#include <cfloat>
#include <string>

#include "console/runtime_error.h"
#include "estimate/decimal_text.h"
#include "estimate/number_picture.h"
#include "estimate/speed_estimator.h"

namespace wheelbase {
namespace {

constexpr std::size_t Width = 80;
constexpr std::size_t LabelWidth = 20;  // "  Range test        " and the like
// A limit of the range tests as its decimal: each is a short decimal, which single
// precision writes back as it is.
std::string limit(double value) {
  return DecimalText::shortest(static_cast<float>(value));
}
std::string range() {
  return "the model's range is " + Explanation::rangeText();
}
std::string source() {
  return std::string(SpeedEstimator::Study) + " (" + std::string(SpeedEstimator::StudyAuthors) +
         ")";
}

// A case of the model: its range test, its formula, and the formula to write W into.
struct CaseText {
  std::string test;
  std::string_view formula;
  std::string_view substituted;  // each W stands for the stored value
};

CaseText caseText(FormulaCase formulaCase) {
  const std::string low = limit(SpeedEstimator::LowerLimit);
  const std::string middle = limit(SpeedEstimator::CaseLimit);
  const std::string high = limit(SpeedEstimator::UpperLimit);
  switch (formulaCase) {
    case FormulaCase::Case1:
      return {low + " <= W < " + middle + ": case 1", "S = (0.4 W + 13) + 0.2 W^2",
              "S = (0.4 x W + 13) + 0.2 x W^2"};
    case FormulaCase::Case2:
      return {middle + " <= W < " + high + ": case 2", "S = 2.5 W + 7.5", "S = 2.5 x W + 7.5"};
    case FormulaCase::Case3:
      return {"W = " + high + ": case 3", "S = (5183.333 - 762.308 W) + 28.205 W^2",
              "S = (5183.333 - 762.308 x W) + 28.205 x W^2"};
    case FormulaCase::BelowRange:
      return {"W < " + low + ": below the range", {}, {}};
    case FormulaCase::AboveRange:
      return {"W > " + high + ": above the range", {}, {}};
  }
  return {};
}

std::string trimmedPicture(float speed) {
  std::string shown;
  NumberPicture::appendTrimmed(shown, speed);
  return shown;
}

void line(std::string& text, std::string_view label, std::string_view content) {
  std::string row = "  " + std::string(label);
  row.resize(LabelWidth, ' ');
  text += row;
  text += content;
  text += '\n';
}

// A step's text with the longer of two remarks that keeps its line within the width.
std::string withinWidth(const std::string& text, std::string_view remark,
                        std::string_view shorter) {
  const bool fits = LabelWidth + text.size() + remark.size() <= Width;
  return text + std::string(fits ? remark : shorter);
}

// The exact expansion when it fits the line, else the shortest form and how long the exact
// one would be.
std::string storedText(float w) {
  const std::string exact = DecimalText::exact(w);
  if (LabelWidth + exact.size() + std::string_view(" (exactly)").size() <= Width) {
    return withinWidth(exact, " (single precision, exactly)", " (exactly)");
  }
  return "about " + DecimalText::shortest(w) + " (single precision; exactly, " +
         std::to_string(exact.size()) + " characters)";
}

// From the stored reduction to the speed shown, or the range test that failed.
void computation(std::string& text, const LineEstimate& estimate) {
  const float w = estimate.stored;
  line(text, "Stored as W", storedText(w));
  const CaseText c = caseText(estimate.formulaCase);
  line(text, "Range test", c.test);
  switch (estimate.outcome) {
    case LineEstimate::Outcome::OutOfRange:
    case LineEstimate::Outcome::TooLarge:
      line(text, "Result", "out of range (" + range() + ")");
      return;
    case LineEstimate::Outcome::Speed:
      break;
  }
  std::string substituted;
  for (const char at : c.substituted) {
    substituted += at == 'W' ? DecimalText::shortest(w) : std::string(1, at);
  }
  line(text, "Formula", c.formula);
  line(text, "With W", substituted);
  line(text, "Speed",
       withinWidth(DecimalText::exact(estimate.speed) + " mph",
                   " (single precision, before rounding)", " (single precision)"));
  line(text, "Shown", trimmedPicture(estimate.speed) + " mph (##.#, halves rounded up)");
  line(text, "Source", source());
}

}  // namespace

std::string Explanation::rangeText() {
  return limit(SpeedEstimator::LowerLimit) + " to " + limit(SpeedEstimator::UpperLimit) + " inches";
}

std::string Explanation::of(const InputLine& value, const ValueReading& reading) const {
  constexpr std::string_view Start = "Value ";
  std::string text =
      std::string(Start) +
      escaper_.shown(value.start, value.length, Width - Start.size(), TextEscaper::Quotes::Double) +
      "\n";
  switch (reading.result) {
    case ValueReading::Result::NotText:
      line(text, "Result", "not text: the line holds a NUL byte, so it is not read");
      return text;
    case ValueReading::Result::NotANumber:
      line(text, "Number read", "none: no number starts the value (the entry reads 0)");
      line(text, "Result", "not a number");
      return text;
    case ValueReading::Result::Speed:
    case ValueReading::Result::OutOfRange:
    case ValueReading::Result::TooLarge:
      break;
  }
  numberRead(text, reading);
  const LineEstimate& estimate = reading.estimate;
  if (estimate.outcome == LineEstimate::Outcome::TooLarge) {
    line(text, "Stored as W", "none: beyond the largest single-precision value,");
    line(text, "", DecimalText::shortest(FLT_MAX) + " (about 3.4E38)");
    line(text, "Result",
         "too large (on the screen: run-time error " +
             std::to_string(static_cast<int>(RuntimeErrorNumber::Overflow)) + ")");
    return text;
  }
  computation(text, estimate);
  return text;
}

// The number, and what follows it that is not part of it.
void Explanation::numberRead(std::string& text, const ValueReading& reading) const {
  line(text, "Number read", DecimalText::shortest(reading.estimate.numberRead));
  if (reading.unreadLength == 0) return;
  constexpr std::string_view NotPart = " (not part of the number)";
  line(text, "Not read",
       escaper_.shown(reading.unread, reading.unreadLength, Width - LabelWidth - NotPart.size(),
                      TextEscaper::Quotes::Double) +
           std::string(NotPart));
}

}  // namespace wheelbase
