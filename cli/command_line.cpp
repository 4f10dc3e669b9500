#include "cli/command_line.h"

#include <cctype>

#include "cli/explanation.h"
#include "cli/value_text.h"
#include "estimate/line_estimate.h"

namespace wheelbase {
namespace {

constexpr std::string_view Usage =
    "Usage: wheelbase-speed                     the full-screen calculator (a terminal)\n"
    "       wheelbase-speed VALUE...            the impact speed for each value\n"
    "       wheelbase-speed -                   the same for each line of input\n"
    "       wheelbase-speed --explain VALUE...  each computation step by step\n"
    "       wheelbase-speed --keycodes          what each key sends (on a terminal)\n"
    "\n"
    "A value is a motorcycle's wheelbase reduction in inches, read as the screen's\n"
    "entry reads a typed line. For each value one line: the value, a tab, and the\n"
    "speed in mph as the screen shows it (37.5), \"out of range\" or \"too large\".\n"
    "The model, from SAE Paper #700897, covers 0.01 to 13 inches.\n"
    "\n"
    "Options:\n"
    "  --explain    the computation for each value, for a report, not its line\n"
    "  -h, --help   this help\n"
    "  --version    the program's name and version\n"
    "  --keycodes   for each key pressed, the bytes the terminal sent and the PC key\n"
    "               code made of them, until the same key comes three times in a row\n"
    "  --           the end of the options: every argument after it is a value\n"
    "An argument that starts with - and a digit or a point is a value (-5, -.5).\n"
    "\n"
    "Exit status: 0 every value gave a speed, 1 at least one gave none, 2 a usage\n"
    "error, 74 standard output or input failed.\n";

bool looksLikeNumber(std::string_view argument) {
  return argument.size() > 1 &&
         (std::isdigit(static_cast<unsigned char>(argument[1])) || argument[1] == '.');
}

std::string resultOf(const LineEstimate& estimate) {
  switch (estimate.outcome) {
    case LineEstimate::Outcome::Speed:
      return ValueText::speed(estimate.speed);
    case LineEstimate::Outcome::OutOfRange:
      return "out of range";
    case LineEstimate::Outcome::TooLarge:
      return "too large";
  }
  return {};
}

}  // namespace

int CommandLine::run(std::span<const std::string_view> arguments) {
  const Request request = parse(arguments);
  if (!request.unknown.empty()) {
    return usageError("unknown option '" + ValueText::escaped(request.unknown) + "'");
  }
  if (request.keycodes) return usageError("--keycodes takes no other argument");
  try {
    if (request.help) {
      output_.write(Usage);
    } else if (request.version) {
      output_.write("wheelbase-speed " + std::string(Version) + "\n");
    } else if (request.values.empty()) {
      return usageError("no value given");
    } else {
      const int status = answer(request);
      output_.flush();
      return status;
    }
    output_.flush();
    return Status::AllSpeeds;
  } catch (const StreamFailure& failure) {
    try {
      errors_.write("wheelbase-speed: " + std::string(failure.what()) + "\n");
      errors_.flush();
    } catch (const StreamFailure&) {
      // Nowhere left to say it: the status alone tells.
    }
    return Status::StreamFailed;
  }
}

CommandLine::Request CommandLine::parse(std::span<const std::string_view> arguments) {
  Request request;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-' ||
        looksLikeNumber(argument)) {
      request.values.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--explain") {
      request.explain = true;
    } else if (argument == "-h" || argument == "--help") {
      request.help = true;
    } else if (argument == "--version") {
      request.version = true;
    } else if (argument == "--keycodes") {
      request.keycodes = true;
    } else if (request.unknown.empty()) {
      request.unknown = argument;
    }
  }
  return request;
}

int CommandLine::usageError(const std::string& message) {
  try {
    errors_.write("wheelbase-speed: " + message + "; see 'wheelbase-speed --help'\n");
    errors_.flush();
  } catch (const StreamFailure&) {
    // The status says it.
  }
  return Status::Usage;
}

int CommandLine::answer(const Request& request) {
  bool allSpeeds = true;
  for (const std::string_view value : request.values) {
    if (value != "-") {
      allSpeeds = answerValue(value, request.explain) && allSpeeds;
      continue;
    }
    while (const auto line = input_.nextLine()) {
      allSpeeds = answerValue(*line, request.explain) && allSpeeds;
    }
  }
  return allSpeeds ? Status::AllSpeeds : Status::SomeWithout;
}

bool CommandLine::answerValue(std::string_view value, bool explain) {
  const LineEstimate estimate = LineEstimate::of(value);
  if (explain) {
    if (!first_) output_.write("\n");
    output_.write(Explanation::of(value, estimate));
  } else {
    output_.write(ValueText::escaped(value) + "\t" + resultOf(estimate) + "\n");
  }
  first_ = false;
  return estimate.outcome == LineEstimate::Outcome::Speed;
}

}  // namespace wheelbase
