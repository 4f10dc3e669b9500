#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/explanation.h"
#include "cli/text_escaper.h"
#include "cli/text_streams.h"
#include "cli/value_reading.h"
#include "host/build_identity.h"
#include "host/command_line_conventions.h"
#include "host/file_opener.h"
#include "host/local_date_time.h"
#include "host/running_copy.h"

namespace wheelbase {

// The program with arguments: the speeds for values given on the command line, on standard
// input or in files that arguments name, one line each, or their computation step by step; on
// standard error a note for each value that goes on after its number. Touches no terminal.
class CommandLine {
 public:
  struct Status {
    static constexpr int AllSpeeds = 0;       // every value gave a speed
    static constexpr int SomeWithout = 1;     // at least one gave none
    static constexpr int Usage = 2;           // an unknown option, or no value
    static constexpr int InternalFault = 70;  // an unexpected exception: a fault of the program
    static constexpr int StreamFailed = 74;   // standard output or input failed
    static constexpr int ReaderGone = 141;    // the output's reader went away (128 + SIGPIPE)
  };
  static constexpr std::string_view Version = BuildIdentity::Version;

  // What the command line takes of the machine it runs on, as the platform says it.
  struct Machine {
    CommandLineConventions conventions;
    BuildIdentity build;
    LocalDateTimeSource now;        // the wall clock, for the self-test's record
    RunningCopySource runningCopy;  // the program file and the system, for the record
  };

  struct Streams {
    TextOutput& output;
    TextOutput& errors;
    LineInput& input;
    FileOpener& files;  // where an argument that is no number may name a file of values
  };
  // `codeset`: the locale's, in which the output is written.
  CommandLine(Streams streams, const InputCodeset& codeset, const Machine& machine)
      : output_(streams.output),
        errors_(streams.errors),
        input_(streams.input),
        files_(streams.files),
        escaper_(codeset),
        explanation_(escaper_),
        machine_(machine) {}

  // `arguments` without the program's name; at least one.
  int run(std::span<const std::string_view> arguments);
  // Whether the arguments ask for the key-code viewer, which takes over the terminal: the
  // option --keycodes alone.
  static bool asksForKeyCodes(std::span<const std::string_view> arguments) {
    return arguments.size() == 1 && arguments[0] == "--keycodes";
  }
  // Every name of every option, as the command line knows them: the shell's completion offers
  // these.
  static std::vector<std::string_view> optionNames();

 private:
  struct Request {
    bool explain = false;
    bool help = false;
    bool version = false;
    bool selfTest = false;
    bool keycodes = false;  // with other arguments: a usage error
    // Each value given, or where "-" stood before "--", the lines of standard input.
    struct Value {
      std::string_view text;
      bool standardInput = false;
      bool mayNameAFile = false;  // given before "--": a file's name, if it is no number
    };
    std::vector<Value> values;
    std::string_view unknown;  // the first option not known
  };
  Request parse(std::span<const std::string_view> arguments) const;
  // The text of --help.
  std::string usage() const;
  int answer(const Request& request);
  int usageError(const std::string& problem);
  int answerAll(const Request& request);
  // Runs the self-test, its progress on standard error when that is a terminal; the record on
  // standard output.
  int selfTest();
  // The lines of an input, each a value (an empty line none); false when one gave no speed.
  bool answerLines(LineInput& lines, bool explain);
  // An argument that names a readable file, and is no number: its lines; otherwise the
  // argument itself as a value.
  bool answerArgument(const Request::Value& value, bool explain);
  // Writes the line (or the explanation) for one value; false when it gave no speed.
  bool answerValue(const InputLine& value, bool explain);
  // The explanation of one value, for a report. Out of the line of the values' loop, as are
  // the other paths few values take (a note, an escaped value): so that the path of most values
  // is short, and the processor sees more values at once.
  [[gnu::cold]] void writeExplanation(const InputLine& value, const ValueReading& reading);
  // The value as shown, then the tab, the result and the line end, with one write.
  void writeLine(std::string_view value, const ValueReading& reading);
  void writeSpeedLine(std::string_view value, float speed);
  // On standard error, for a number read that is not all the value says (not whole()): what
  // was not part of it, or why a number typed is read as 0.
  [[gnu::cold]] void noteReading(const InputLine& value, const ValueReading& reading);
  // One line on standard error, if it can be written at all.
  void report(std::string_view what, std::string_view detail = {}) noexcept;

  TextOutput& output_;
  TextOutput& errors_;
  LineInput& input_;
  FileOpener& files_;
  TextEscaper escaper_;
  Explanation explanation_;
  Machine machine_;
  bool first_ = true;  // no explanation written yet
  std::string line_;   // a value's escapes or a note, its memory kept from one value to the next
};

}  // namespace wheelbase
