#include "flow/program_flow.h"

#include <array>

#include "console/store_single.h"
#include "estimate/result_line.h"
#include "estimate/speed_estimator.h"
#include "flow/screen_texts.h"

namespace wheelbase {
namespace {

constexpr ScreenPosition OutOfRangeMessagePlace{18, 10};
constexpr ScreenPosition OutOfRangeKeyLinePlace{20, 25};

}  // namespace

void ProgramFlow::run() {
  using Step = FlowState (ProgramFlow::*)();
  static constexpr std::array<Step, 10> Steps{
      &ProgramFlow::start,       &ProgramFlow::title,
      &ProgramFlow::classify,    &ProgramFlow::help,
      &ProgramFlow::result,      &ProgramFlow::outOfRange,
      &ProgramFlow::askAccuracy, &ProgramFlow::accuracyStatement,
      &ProgramFlow::askRunAgain, &ProgramFlow::farewell,
  };
  FlowState state = FlowState::Start;
  while (state != FlowState::Done) state = (this->*Steps[static_cast<std::size_t>(state)])();
  lifecycle_.orderlyEnd();
}

FlowState ProgramFlow::start() {
  screen_.legendOff();
  return FlowState::Title;
}

FlowState ProgramFlow::title() {
  screen_.clearScreen();
  endLines(4);
  writeLines(ScreenTexts::TitleLines);
  endLines(3);
  keyboard_.beginEntry({.prompt = ScreenTexts::EntryPrompt, .questionMark = true, .endLine = true});
  wheelbaseReduction_ =
      storeSingle(keyboard_.nextNumber(), lifecycle_, ErrorLocation::StoreReduction);
  return FlowState::Classify;
}

FlowState ProgramFlow::classify() {
  if (wheelbaseReduction_ == HelpValue) return FlowState::Help;
  const FormulaCase formulaCase = SpeedEstimator::selectCase(wheelbaseReduction_);
  if (formulaCase == FormulaCase::BelowRange || formulaCase == FormulaCase::AboveRange) {
    return FlowState::OutOfRange;
  }
  estimatedSpeed_ = SpeedEstimator::evaluate(formulaCase, wheelbaseReduction_);
  return FlowState::Result;
}

FlowState ProgramFlow::help() {
  screen_.clearScreen();
  endLines(4);
  writeLines(ScreenTexts::HelpLines);
  endLines(1);
  writeLine(ScreenTexts::HelpKeyLine);
  waitForKey();
  return FlowState::Title;
}

FlowState ProgramFlow::result() {
  endLines(5);
  ResultLine(screen_).show(estimatedSpeed_);
  endLines(3);
  return FlowState::AskAccuracy;
}

// While no key is pressed the key line is written again after every poll, always into the
// same cells; a key typed ahead is taken by the first poll and the key line never shows.
FlowState ProgramFlow::outOfRange() {
  screen_.moveCursor(OutOfRangeMessagePlace.row, OutOfRangeMessagePlace.column);
  writeLine(ScreenTexts::OutOfRangeMessage);
  while (keyboard_.pollKey().empty()) {
    screen_.moveCursor(OutOfRangeKeyLinePlace.row, OutOfRangeKeyLinePlace.column);
    writeLine(ScreenTexts::OutOfRangeKeyLine);
    keyboard_.awaitKey();
  }
  screen_.clearScreen();
  endLines(7);
  return FlowState::AskAccuracy;
}

FlowState ProgramFlow::askAccuracy() {
  accuracyAnswer_ = askQuestion(ScreenTexts::AccuracyQuestion);
  return accuracyAnswer_ == ScreenTexts::YesKey ? FlowState::AccuracyStatement
                                                : FlowState::AskRunAgain;
}

FlowState ProgramFlow::accuracyStatement() {
  const auto lines = std::span(ScreenTexts::StatementLines);
  screen_.clearScreen();
  endLines(3);
  writeLines(lines.first(ScreenTexts::StatementFirstParagraph));
  endLines(1);
  writeLines(lines.subspan(ScreenTexts::StatementFirstParagraph));
  endLines(1);
  writeLine(ScreenTexts::StatementKeyLine);
  waitForKey();
  return FlowState::AskRunAgain;
}

FlowState ProgramFlow::askRunAgain() {
  runAgainAnswer_ = askQuestion(ScreenTexts::RunAgainQuestion);
  return runAgainAnswer_ == ScreenTexts::YesKey ? FlowState::Title : FlowState::Farewell;
}

FlowState ProgramFlow::farewell() {
  screen_.clearScreen();
  endLines(7);
  writeLines(ScreenTexts::FarewellBox);
  writeLine(ScreenTexts::SignatureLine);
  clock_.pause(FarewellSeconds);
  return FlowState::Done;
}

void ProgramFlow::endLines(int count) {
  for (int i = 0; i < count; ++i) screen_.newLine();
}

void ProgramFlow::writeLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) writeLine(line);
}

void ProgramFlow::writeLine(std::string_view text) {
  screen_.writeText(text);
  screen_.newLine();
}

// Polls until a key comes, sleeping between polls; the key is discarded.
void ProgramFlow::waitForKey() {
  while (keyboard_.pollKey().empty()) keyboard_.awaitKey();
}

std::string ProgramFlow::askQuestion(std::string_view question) {
  writeLine(question);
  return keyboard_.readKeys(1);
}

}  // namespace wheelbase
