#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_streams.h"

namespace wheelbase {

// The program with arguments: the speeds for values given on the command line or on standard
// input, one line each, or their computation step by step. Touches no terminal.
class CommandLine {
 public:
  struct Status {
    static constexpr int AllSpeeds = 0;      // every value gave a speed
    static constexpr int SomeWithout = 1;    // at least one was out of range or too large
    static constexpr int Usage = 2;          // an unknown option, or no value
    static constexpr int StreamFailed = 74;  // standard output or input failed
  };
  static constexpr std::string_view Version = WBS_VERSION;

  CommandLine(TextOutput& output, TextOutput& errors, LineInput& input)
      : output_(output), errors_(errors), input_(input) {}

  // `arguments` without the program's name; at least one.
  int run(std::span<const std::string_view> arguments);
  // Whether the arguments ask for the key-code viewer, which takes over the terminal: the
  // option --keycodes alone.
  static bool asksForKeyCodes(std::span<const std::string_view> arguments) {
    return arguments.size() == 1 && arguments[0] == "--keycodes";
  }

 private:
  struct Request {
    bool explain = false;
    bool help = false;
    bool version = false;
    bool keycodes = false;                 // with other arguments: a usage error
    std::vector<std::string_view> values;  // "-": the lines of standard input
    std::string unknown;                   // the first option not known
  };
  static Request parse(std::span<const std::string_view> arguments);
  int usageError(const std::string& message);
  int answer(const Request& request);
  // Writes the line (or the explanation) for one value; false when it gave no speed.
  bool answerValue(std::string_view value, bool explain);

  TextOutput& output_;
  TextOutput& errors_;
  LineInput& input_;
  bool first_ = true;  // no explanation written yet
};

}  // namespace wheelbase
