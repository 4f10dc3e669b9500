#pragma once

#include <exception>

namespace wheelbase {

// The number of a fault that stops the program; the report shows only the number.
enum class RuntimeErrorNumber : int {
  BadArgument = 5,       // an argument outside the range an operation accepts
  Overflow = 6,          // a result too large for where it is stored
  OutOfStringSpace = 14  // no room left for a string
};

// The step of the program in which a fault arose: each step that can fail has its own fixed
// number, so the same step reports the same location in every run.
enum class ErrorLocation : unsigned {
  MoveCursor = 1,
  ReadKeysCount = 2,
  StoreReduction = 3,
  PollKeyString = 4,
  ReadKeysString = 5,
};

// A fault the program cannot go on from. The step that meets it throws, so the step is
// abandoned and nothing after it runs; the lifecycle writes the report and ends the run.
class RuntimeError final : public std::exception {
 public:
  RuntimeError(RuntimeErrorNumber number, ErrorLocation location)
      : number_(number), location_(location) {}
  RuntimeErrorNumber number() const { return number_; }
  ErrorLocation location() const { return location_; }
  const char* what() const noexcept override { return "run-time error"; }

 private:
  RuntimeErrorNumber number_;
  ErrorLocation location_;
};

}  // namespace wheelbase
