#include "cli/explanation.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "estimate/decimal_text.h"
#include "estimate/exact_speed.h"
#include "estimate/number_picture.h"
#include "estimate/speed_estimator.h"
#include "screen/runtime_error.h"

namespace wheelbase {
namespace {

constexpr std::size_t Width = 80;
constexpr std::size_t LabelWidth = 20;       // "  Range test        " and the like
constexpr std::string_view Indent = "    ";  // a step's line that goes on from the one above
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

// A case's formula in the study's way of writing it, in one part or two, `times` between a
// constant and W: "S = (0.4 W + 13)" and "+ 0.2 W^2"; a negative linear constant as a
// subtraction from the constant, "S = (5183.333 - 762.308 W)"; no square term where its
// constant is 0, "S = 2.5 W + 7.5". The constants are the model's own.
std::array<std::string, 2> formulaParts(const SpeedEstimator::Formula& f, std::string_view times) {
  const std::string w = std::string(times) + "W";
  const std::string first =
      f.linear.negative()
          ? std::string(f.constant.text()) + " - " + std::string(f.linear.magnitude()) + w
          : std::string(f.linear.text()) + w + " + " + std::string(f.constant.text());
  if (f.square.value() == 0) return {"S = " + first, ""};
  return {"S = (" + first + ")", "+ " + std::string(f.square.text()) + w + "^2"};
}

// A case of the model: its range test, its formula, and the formula to write W into, in
// two parts where the stored value is long enough to need two lines.
struct CaseText {
  std::string test;
  std::string formula;
  std::array<std::string, 2> substituted;  // each W stands for the stored value
};

std::string rangeTest(FormulaCase formulaCase) {
  const std::string low = limit(SpeedEstimator::LowerLimit);
  const std::string middle = limit(SpeedEstimator::CaseLimit);
  const std::string high = limit(SpeedEstimator::UpperLimit);
  switch (formulaCase) {
    case FormulaCase::Case1:
      return low + " <= W < " + middle + ": case 1";
    case FormulaCase::Case2:
      return middle + " <= W < " + high + ": case 2";
    case FormulaCase::Case3:
      return "W = " + high + ": case 3";
    case FormulaCase::BelowRange:
      return "W < " + low + ": below the range";
    case FormulaCase::AboveRange:
      return "W > " + high + ": above the range";
  }
  return {};
}

CaseText caseText(FormulaCase formulaCase) {
  CaseText text{rangeTest(formulaCase), {}, {}};
  if (const SpeedEstimator::Formula* f = SpeedEstimator::formulaOf(formulaCase)) {
    const std::array<std::string, 2> parts = formulaParts(*f, " ");
    text.formula = parts[1].empty() ? parts[0] : parts[0] + " " + parts[1];
    text.substituted = formulaParts(*f, " x ");
  }
  return text;
}

// What the typed decimal gives by hand, in words: the speed and how it would show, or the
// side of the range it is on.
std::string outcomeText(const ExactSpeed& exact, bool programHasSpeed) {
  if (exact.speed) {
    // Where the program has none, the note says first why the hand has one.
    return std::string(programHasSpeed ? "" : "it is in the range, and ") + "the speed is " +
           exact.speed->text() + ", which would show as " + exact.speed->text(1);
  }
  switch (exact.formulaCase) {
    case FormulaCase::BelowRange:
      return "it is below the range, with no speed";
    case FormulaCase::AboveRange:
      return "it is above the range, with no speed";
    case FormulaCase::Case1:
    case FormulaCase::Case2:
    case FormulaCase::Case3:
      break;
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

// Pieces of text joined by blanks on as many lines as they need, the first after the label,
// each further one starting with `indent`.
void flowed(std::string& text, std::string_view label, const std::vector<std::string>& pieces,
            std::string_view indent) {
  std::string row;
  for (const std::string& piece : pieces) {
    if (!row.empty() && LabelWidth + row.size() + 1 + piece.size() > Width) {
      line(text, label, row);
      label = {};
      row = indent;
    } else if (!row.empty()) {
      row += ' ';
    }
    row += piece;
  }
  line(text, label, row);
}

// A step's text with the longer of two remarks that keeps its line within the width.
std::string withinWidth(const std::string& text, std::string_view remark,
                        std::string_view shorter) {
  const bool fits = LabelWidth + text.size() + remark.size() <= Width;
  return text + std::string(fits ? remark : shorter);
}

// The exact expansion when it fits the line, else the shortest form and how long the exact
// one would be, the parenthesis on a line of its own where both do not fit on one.
void stored(std::string& text, float w) {
  constexpr std::string_view Label = "Stored as W";
  const std::string exact = DecimalText::exact(w);
  if (LabelWidth + exact.size() + std::string_view(" (exactly)").size() <= Width) {
    line(text, Label, withinWidth(exact, " (single precision, exactly)", " (exactly)"));
    return;
  }
  const std::string about = "about " + DecimalText::shortest(w);
  const std::string remark =
      "(single precision; exactly, " + std::to_string(exact.size()) + " characters)";
  if (LabelWidth + about.size() + 1 + remark.size() <= Width) {
    line(text, Label, about + " " + remark);
    return;
  }
  line(text, Label, about);
  line(text, "", remark);
}

// A number in full with what it is, on the label's line when both fit (with the longer of
// two remarks that does), else the remark there and the number alone below, from further
// left, where an extended speed with a 64-bit significand fits on one line; a longer one
// (a wider long double) goes on over as many lines as it needs.
void expansion(std::string& text, std::string_view label, const std::string& number,
               std::string_view remark, std::string_view shorter) {
  if (LabelWidth + number.size() + shorter.size() <= Width) {
    line(text, label, withinWidth(number, remark, shorter));
    return;
  }
  line(text, label, std::string(remark.substr(remark.find_first_not_of(' '))) + ":");
  for (std::size_t at = 0; at < number.size(); at += Width - Indent.size()) {
    text += std::string(Indent) + number.substr(at, Width - Indent.size()) + "\n";
  }
}

// The formula with W written in full, its second part on a line of its own where the whole
// does not fit.
void substitution(std::string& text, const CaseText& c, const std::string& w) {
  std::vector<std::string> parts;
  for (const std::string& part : c.substituted) {
    if (part.empty()) continue;
    std::string& written = parts.emplace_back();
    for (const char at : part) written += at == 'W' ? w : std::string(1, at);
  }
  flowed(text, "With W", parts, Indent);
}

// When the typed decimal, worked by hand, shows another speed than the program's, or one
// where the program has none or none where it has one: the difference said before a reader
// of the report finds it.
void handWorked(std::string& text, const LineEstimate& estimate) {
  const ExactSpeed exact = ExactSpeed::of(estimate.typed);
  switch (estimate.outcome) {
    case LineEstimate::Outcome::Speed:
      if (exact.speed && exact.speed->text(1) == trimmedPicture(estimate.speed)) return;
      break;
    case LineEstimate::Outcome::OutOfRange:
    case LineEstimate::Outcome::TooLarge:
      if (!exact.speed) return;
      break;
  }
  const std::string note = "worked from the typed " + exact.typed.text() + " exactly, " +
                           outcomeText(exact, estimate.outcome == LineEstimate::Outcome::Speed) +
                           "; the program works from the stored values";
  std::vector<std::string> words;
  for (std::size_t at = 0; at < note.size();) {
    const std::size_t end = std::min(note.find(' ', at), note.size());
    words.push_back(note.substr(at, end - at));
    at = end + 1;
  }
  flowed(text, "Note", words, "");
}

// From the stored reduction to the speed shown, or the range test that failed.
void computation(std::string& text, const LineEstimate& estimate) {
  const float w = estimate.stored;
  stored(text, w);
  const CaseText c = caseText(estimate.formulaCase);
  line(text, "Range test", c.test);
  switch (estimate.outcome) {
    case LineEstimate::Outcome::OutOfRange:
    case LineEstimate::Outcome::TooLarge:
      line(text, "Result", "out of range (" + range() + ")");
      handWorked(text, estimate);
      return;
    case LineEstimate::Outcome::Speed:
      break;
  }
  line(text, "Formula", c.formula);
  substitution(text, c, DecimalText::exact(w));
  const std::string significand =
      " (" + std::to_string(ExtendedArithmetic::SignificandBits) + "-bit significand";
  expansion(text, "Extended result", DecimalText::exact(estimate.extended()),
            significand + ", before the store)", significand + ")");
  expansion(text, "Stored speed", DecimalText::exact(estimate.speed) + " mph",
            " (single precision)", "");
  line(text, "Shown", trimmedPicture(estimate.speed) + " mph (##.#, halves rounded up)");
  handWorked(text, estimate);
  line(text, "Source", source());
}

}  // namespace

std::string Explanation::rangeText() {
  return limit(SpeedEstimator::LowerLimit) + " to " + limit(SpeedEstimator::UpperLimit) + " inches";
}

std::string Explanation::of(const InputLine& value, const ValueReading& reading) const {
  constexpr std::string_view Start = "Value ";
  std::string escapes;
  std::string text = std::string(Start) +
                     std::string(escaper_.shown(value.start, value.length, Width - Start.size(),
                                                TextEscaper::Quotes::Double, escapes)) +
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
  line(text, "Number read", DecimalText::shortest(reading.estimate.numberRead()));
  if (const std::string_view dropped = reading.droppedText(); !dropped.empty()) {
    line(text, "Read as 0", dropped);
  }
  if (reading.unreadLength == 0) return;
  constexpr std::string_view NotPart = " (not part of the number)";
  std::string escapes;
  line(text, "Not read",
       std::string(escaper_.shown(reading.unread, reading.unreadLength,
                                  Width - LabelWidth - NotPart.size(), TextEscaper::Quotes::Double,
                                  escapes)) +
           std::string(NotPart));
}

}  // namespace wheelbase
