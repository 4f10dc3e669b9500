#include "cli/explanation.h"

#include <cfloat>
#include <string>

#include "cli/value_text.h"

namespace wheelbase {
namespace {

constexpr std::size_t Width = 80;
constexpr std::size_t LabelWidth = 20;  // "  Range test        " and the like
constexpr std::string_view Study = "SAE Paper #700897 (A.J. Korver et al.)";
constexpr std::string_view Range = "the model's range is 0.01 to 13 inches";

// Each case of the model: its range test, its formula, and the formula to write W into.
struct CaseText {
  FormulaCase formulaCase;
  const char* test;
  const char* formula;
  const char* substituted;  // each W stands for the stored value
};
constexpr CaseText Cases[] = {
    {FormulaCase::Case1, "0.01 <= W < 5: case 1", "S = (0.4 W + 13) + 0.2 W^2",
     "S = (0.4 x W + 13) + 0.2 x W^2"},
    {FormulaCase::Case2, "5 <= W < 13: case 2", "S = 2.5 W + 7.5", "S = 2.5 x W + 7.5"},
    {FormulaCase::Case3, "W = 13: case 3", "S = (5183.333 - 762.308 W) + 28.205 W^2",
     "S = (5183.333 - 762.308 x W) + 28.205 x W^2"},
};

const CaseText* caseText(FormulaCase formulaCase) {
  for (const CaseText& c : Cases) {
    if (c.formulaCase == formulaCase) return &c;
  }
  return nullptr;
}

void line(std::string& text, std::string_view label, std::string_view content) {
  std::string row = "  " + std::string(label);
  row.resize(LabelWidth, ' ');
  text += row;
  text += content;
  text += '\n';
}

// The exact expansion when it fits the line, else the shortest form and how long the exact
// one would be.
std::string storedText(float w) {
  const std::string exact = ValueText::exact(w);
  if (exact.size() + LabelWidth <= Width) return exact + " (single precision, exactly)";
  return "about " + ValueText::shortest(w) + " (single precision; exactly, " +
         std::to_string(exact.size()) + " characters)";
}

// From the stored reduction to the speed shown, or the range test that failed.
void computation(std::string& text, const LineEstimate& estimate) {
  const float w = estimate.stored;
  line(text, "Stored as W", storedText(w));
  switch (estimate.formulaCase) {
    case FormulaCase::BelowRange:
      line(text, "Range test", "W < 0.01: below the range");
      line(text, "Result", std::string("out of range (") + std::string(Range) + ")");
      return;
    case FormulaCase::AboveRange:
      line(text, "Range test", "W > 13: above the range");
      line(text, "Result", std::string("out of range (") + std::string(Range) + ")");
      return;
    case FormulaCase::Case1:
    case FormulaCase::Case2:
    case FormulaCase::Case3:
      break;
  }
  const CaseText& c = *caseText(estimate.formulaCase);
  std::string substituted;
  for (const char* at = c.substituted; *at != '\0'; ++at) {
    substituted += *at == 'W' ? ValueText::shortest(w) : std::string(1, *at);
  }
  line(text, "Range test", c.test);
  line(text, "Formula", c.formula);
  line(text, "With W", substituted);
  line(text, "Speed",
       ValueText::exact(estimate.speed) + " mph (single precision, before rounding)");
  line(text, "Shown", ValueText::speed(estimate.speed) + " mph (##.#, halves rounded up)");
  line(text, "Source", Study);
}

}  // namespace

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
    line(text, "", ValueText::shortest(FLT_MAX) + " (about 3.4E38)");
    line(text, "Result", "too large (on the screen: run-time error 6)");
    return text;
  }
  computation(text, estimate);
  return text;
}

// The number, and what follows it that is not part of it.
void Explanation::numberRead(std::string& text, const ValueReading& reading) const {
  line(text, "Number read", ValueText::shortest(reading.estimate.numberRead));
  if (reading.unreadLength == 0) return;
  constexpr std::string_view NotPart = " (not part of the number)";
  line(text, "Not read",
       escaper_.shown(reading.unread, reading.unreadLength, Width - LabelWidth - NotPart.size(),
                      TextEscaper::Quotes::Double) +
           std::string(NotPart));
}

}  // namespace wheelbase
