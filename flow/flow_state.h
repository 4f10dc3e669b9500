#pragma once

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

}  // namespace wheelbase
