#pragma once

#include <span>
#include <string>
#include <string_view>

#include "estimate/line_estimate.h"
#include "screen/clock.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

namespace wheelbase {

// The states of the program flow, from Start to Done.
enum class FlowState {
  Start,
  Title,
  Classify,
  Help,
  Result,
  OutOfRange,
  AskAccuracy,
  AccuracyStatement,
  AskRunAgain,
  Farewell,
  Done,
};

// The program's main routine: title and entry, help, result or out-of-range message, the two
// questions, the accuracy statement and the farewell screen.
class ProgramFlow {
 public:
  static constexpr int FarewellSeconds = 5;
  static constexpr float HelpValue = 99;

  ProgramFlow(TextScreen& screen, Keyboard& keyboard, Clock& clock)
      : screen_(screen), keyboard_(keyboard), clock_(clock) {}

  // Returns after the farewell pause; a run-time error is thrown from the step that meets it.
  void run();

 private:
  FlowState step(FlowState state);
  FlowState start();
  FlowState title();
  FlowState classify();
  FlowState help();
  FlowState result();
  FlowState outOfRange();
  FlowState askAccuracy();
  FlowState accuracyStatement();
  FlowState askRunAgain();
  FlowState farewell();

  void newLines(int count);
  void writeLines(std::span<const std::string_view> lines);
  void writeLine(std::string_view text);
  void dropNextKey();
  std::string askQuestion(std::string_view question);

  TextScreen& screen_;
  Keyboard& keyboard_;
  Clock& clock_;

  LineEstimate entry_;  // what the last entry gives
  // The program-wide variables: alive for the whole run, each written before it is read.
  float wheelbaseReduction_ = 0;
  float estimatedSpeed_ = 0;
  std::string accuracyAnswer_;
  std::string runAgainAnswer_;
};

}  // namespace wheelbase
