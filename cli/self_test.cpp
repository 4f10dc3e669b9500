/*
 * Judges a finished sweep and a table of worked examples, and lays the verdict out as a plain-text
 * report. The constructor works the examples at once and stores what they gave, while the sweep
 * moves on only as its owner calls advance(). passed() and record() read that state without
 * changing it, so a record can be made more than once; one made before the sweep ends says
 * "unfinished" and FAILED. The helpers before the class build each line by padding its columns,
 * then trimming its end.
 */
#include "cli/self_test.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "estimate/decimal_text.h"
#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

// Where the record's columns start: after the labels, and in the table of examples.
constexpr int LabelWidth = 14;
// With the two blanks that start a row, the four widths put the verdict after 2 + 12 + 7 + 14 + 26
// = 61 columns, so a row ends at column 67 as long as no text overruns its column.
constexpr int EntryWidth = 12;
constexpr int CaseWidth = 7;
constexpr int ShownWidth = 14;
constexpr int SpeedWidth = 26;

std::string hex(std::uint64_t value) {
  // Sixteen digits and the terminating NUL. Leading zeros are kept, so that two fingerprints set
  // one above the other line up.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// A count with its thousands grouped, as a person reads it: 86,780,151.
std::string grouped(std::uint64_t value) {
  std::string digits = std::to_string(value);
  // Goes from right to left, so that a comma put in does not shift the places still to come:
  // 86780151 gets one at 5, then at 2, and stops at -1. The index is signed because it can pass
  // below zero; three digits start at 0 and get no comma.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string dateTime(const LocalDateTime& at) {
  // The sign is printed apart from the digits, so hours and minutes come from the magnitude: -210
  // gives -03:30, and -30 gives -00:30, where the hours alone would have lost the sign.
  const int offset = std::abs(at.utcOffsetMinutes);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d local time (UTC%c%02d:%02d)",
                at.year, at.month, at.day, at.hour, at.minute, at.second,
                at.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

void appendPadded(std::string& line, std::string_view text, int width) {
  line += text;
  // The test must come before the subtraction, which is unsigned and would wrap to a huge count
  // for a text wider than its column. Such a text is kept whole and pushes the rest of the line
  // right.
  if (static_cast<int>(text.size()) < width) line.append(width - text.size(), ' ');
}

// A line of the record, without the blanks its columns left at its end.
void appendLine(std::string& text, std::string line) {
  // For an empty or all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  text += line;
  text += '\n';
}

void appendLabelled(std::string& text, std::string_view label, std::string_view value) {
  std::string line;
  appendPadded(line, label, LabelWidth);
  appendLine(text, line + std::string(value));
}

std::string_view caseName(FormulaCase formulaCase) {
  switch (formulaCase) {
    case FormulaCase::BelowRange:
      return "below";
    case FormulaCase::Case1:
      return "1";
    case FormulaCase::Case2:
      return "2";
    case FormulaCase::Case3:
      return "3";
    case FormulaCase::AboveRange:
      return "above";
  }
  return "";
}

// One row of the table of examples: the entry, then its case, its result as the command line
// shows it and the exact speed.
std::string exampleRow(std::string_view entry, LineEstimate::Outcome outcome,
                       FormulaCase formulaCase, float speed) {
  std::string row = "  ";
  appendPadded(row, entry, EntryWidth);
  // A result that is too large has no case to name, but its column is still padded so that the
  // next ones stay in place.
  appendPadded(row, outcome == LineEstimate::Outcome::TooLarge ? "" : caseName(formulaCase),
               CaseWidth);
  switch (outcome) {
    case LineEstimate::Outcome::Speed: {
      std::string shown;
      NumberPicture::appendTrimmed(shown, speed);
      appendPadded(row, shown, ShownWidth);
      appendPadded(row, DecimalText::exact(speed), SpeedWidth);
      break;
    }
    case LineEstimate::Outcome::OutOfRange:
      // The words take the place of both speed columns, 14 + 26 = 40 wide, which keeps the verdict
      // under those of the other rows.
      appendPadded(row, "out of range", ShownWidth + SpeedWidth);
      break;
    case LineEstimate::Outcome::TooLarge:
      appendPadded(row, "too large", ShownWidth + SpeedWidth);
      break;
  }
  return row;
}

}  // namespace

SelfTest::SelfTest(SpeedSweep::Computation sweep, LineEstimator lines) : sweep_(sweep) {
  // Results are stored under the index of their table entry; examplePassed() and appendExamples()
  // pair the two by it.
  for (std::size_t index = 0; index < examples_.size(); ++index) {
    examples_[index] = lines(WorkedExample::Table[index].entry);
  }
}

bool SelfTest::examplePassed(std::size_t index) const {
  return WorkedExample::Table[index].heldBy(examples_[index]);
}

bool SelfTest::passed() const {
  // An unfinished sweep never passes, whatever its fingerprint is so far.
  if (!finished() || sweep_.fingerprint() != SpeedSweep::ExpectedFingerprint) return false;
  for (std::size_t index = 0; index < examples_.size(); ++index) {
    if (!examplePassed(index)) return false;
  }
  return true;
}

std::string SelfTest::record(const LocalDateTime& ranAt, const BuildIdentity& build) const {
  // Kept apart from passed(), so that the fingerprint's line can say "passed" while a failed
  // example still makes the result FAILED.
  const bool fingerprintPassed = sweep_.fingerprint() == SpeedSweep::ExpectedFingerprint;
  std::string text = std::string(BuildIdentity::Program) + " " +
                     std::string(BuildIdentity::Version) + ": validation of this copy\n";
  appendLabelled(text,
                 "Built for:", std::string(build.platform) + ", " + std::string(build.compiler));
  appendLabelled(text, "Run:", dateTime(ranAt));
  appendLabelled(text, "Model:", std::string(SpeedEstimator::Study));
  text += "\nEvery single-precision reduction from 0.0099999998 (the entry 0.01) to 13,\n" +
          grouped(SpeedSweep::Size) +
          " values: the case and speed of each, and every 1024th speed as\n"
          "shown, folded into one fingerprint.\n";
  appendLabelled(text, "Fingerprint:", "expected " + hex(SpeedSweep::ExpectedFingerprint));
  // The empty label sets this value right under the expected one. Unfinished is tested first, as a
  // partial fingerprint is no verdict.
  appendLabelled(text, "",
                 "computed " + hex(sweep_.fingerprint()) +
                     (!finished()         ? "  (unfinished)"
                      : fingerprintPassed ? "  passed"
                                          : "  FAILED"));
  appendExamples(text);
  text += '\n';
  appendLabelled(text, "Result:", passed() ? "PASSED" : "FAILED");
  return text;
}

void SelfTest::appendExamples(std::string& text) const {
  text += "\n" + std::to_string(WorkedExample::Count) +
          " worked examples, the entries that the help, the accuracy statement and\n"
          "the README rest on, each read as the entry reads it:\n";
  std::string heading = "  ";
  appendPadded(heading, "entry", EntryWidth);
  appendPadded(heading, "case", CaseWidth);
  appendPadded(heading, "shown", ShownWidth);
  appendLine(text, heading + "speed (mph)");
  for (std::size_t index = 0; index < examples_.size(); ++index) {
    const WorkedExample& example = WorkedExample::Table[index];
    const LineEstimate& computed = examples_[index];
    const bool held = examplePassed(index);
    appendLine(text,
               exampleRow(example.entry, computed.outcome, computed.formulaCase, computed.speed) +
                   (held ? "passed" : "FAILED"));
    // Only a failed example gets a second row, with the table's values in the same columns to
    // compare; it carries no verdict.
    if (!held) {
      appendLine(text, exampleRow("expected", example.outcome, example.formulaCase, example.speed));
    }
  }
}

}  // namespace wheelbase
