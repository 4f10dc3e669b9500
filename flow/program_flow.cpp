#include "flow/program_flow.h"

#include "flow/result_line.h"
#include "flow/screen_texts.h"
#include "screen/runtime_error.h"

namespace wheelbase {
namespace {

constexpr ScreenPosition OutOfRangeMessagePlace{18, 10};
constexpr ScreenPosition OutOfRangeKeyLinePlace{20, 25};

}  // namespace

void ProgramFlow::run() {
  FlowState state = FlowState::Start;
  while (state != FlowState::Done) state = step(state);
}

FlowState ProgramFlow::step(FlowState state) {
  switch (state) {
    case FlowState::Start:
      return start();
    case FlowState::Title:
      return title();
    case FlowState::Classify:
      return classify();
    case FlowState::Help:
      return help();
    case FlowState::Result:
      return result();
    case FlowState::OutOfRange:
      return outOfRange();
    case FlowState::AskAccuracy:
      return askAccuracy();
    case FlowState::AccuracyStatement:
      return accuracyStatement();
    case FlowState::AskRunAgain:
      return askRunAgain();
    case FlowState::Farewell:
      return farewell();
    case FlowState::Done:
      break;
  }
  return FlowState::Done;
}

// A state of its own for what the PC did once per run: switching off the function-key legend.
FlowState ProgramFlow::start() {
  screen_.legendOff();
  return FlowState::Title;
}

FlowState ProgramFlow::title() {
  screen_.clearScreen();
  newLines(4);
  writeLines(ScreenTexts::TitleLines);
  newLines(3);
  entry_ = LineEstimate::of(keyboard_.runEntry(
      {.prompt = ScreenTexts::EntryPrompt, .questionMark = true, .endLine = true}));
  return FlowState::Classify;
}

// The entry's estimate is the command line's; the screen adds only the help code among the
// values out of range.
FlowState ProgramFlow::classify() {
  switch (entry_.outcome) {
    case LineEstimate::Outcome::TooLarge:
      throw RuntimeError(RuntimeErrorNumber::Overflow, ErrorLocation::StoreReduction);
    case LineEstimate::Outcome::OutOfRange:
      wheelbaseReduction_ = entry_.stored;
      return wheelbaseReduction_ == HelpValue ? FlowState::Help : FlowState::OutOfRange;
    case LineEstimate::Outcome::Speed:
      wheelbaseReduction_ = entry_.stored;
      estimatedSpeed_ = entry_.speed;
      return FlowState::Result;
  }
  return FlowState::Done;
}

FlowState ProgramFlow::help() {
  screen_.clearScreen();
  newLines(4);
  writeLines(ScreenTexts::HelpLines);
  newLines(1);
  writeLine(ScreenTexts::HelpKeyLine);
  dropNextKey();
  return FlowState::Title;
}

FlowState ProgramFlow::result() {
  newLines(5);
  ResultLine(screen_).show(estimatedSpeed_);
  newLines(3);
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
    keyboard_.sleepUntilKey();
  }
  screen_.clearScreen();
  newLines(7);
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
  newLines(3);
  writeLines(lines.first(ScreenTexts::StatementFirstParagraph));
  newLines(1);
  writeLines(lines.subspan(ScreenTexts::StatementFirstParagraph));
  newLines(1);
  writeLine(ScreenTexts::StatementKeyLine);
  dropNextKey();
  return FlowState::AskRunAgain;
}

FlowState ProgramFlow::askRunAgain() {
  runAgainAnswer_ = askQuestion(ScreenTexts::RunAgainQuestion);
  return runAgainAnswer_ == ScreenTexts::YesKey ? FlowState::Title : FlowState::Farewell;
}

FlowState ProgramFlow::farewell() {
  screen_.clearScreen();
  newLines(7);
  writeLines(ScreenTexts::FarewellBox);
  writeLine(ScreenTexts::SignatureLine);
  clock_.pause(FarewellSeconds);
  return FlowState::Done;
}

// Ends `count` lines: the cursor that many rows down at column 1, scrolling at the bottom.
void ProgramFlow::newLines(int count) {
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
void ProgramFlow::dropNextKey() {
  while (keyboard_.pollKey().empty()) keyboard_.sleepUntilKey();
}

std::string ProgramFlow::askQuestion(std::string_view question) {
  writeLine(question);
  return keyboard_.readKeys(1);
}

}  // namespace wheelbase
