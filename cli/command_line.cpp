/*
 * Turns the program's arguments into output and an exit status: they are gathered into a request,
 * the request is checked as a whole, and only then is anything answered. Values from arguments,
 * files and standard input meet in answerValue, which reads the number and writes a result line or
 * an explanation. Results go to output_, problems and notes to errors_, and a note flushes output_
 * first. line_ is scratch space for escaped text and for notes, so a view of it is good only until
 * the next use. Failures reach run as exceptions and become statuses.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "cli/channel_line_input.h"
#include "cli/self_test.h"
#include "estimate/decimal_text.h"
#include "estimate/number_picture.h"
#include "estimate/speed_estimator.h"
#include "host/diagnostic.h"

namespace wheelbase {
namespace {

enum class Option { Explain, Help, Version, SelfTest, KeyCodes, EndOfOptions };

// Every option by each of its names.
struct OptionName {
  std::string_view name;
  Option option;
};
// Names are compared whole, so a shortened option matches nothing. optionNames hands them out in
// this order, both spellings of help included.
constexpr OptionName Options[] = {
    {"--explain", Option::Explain},    {"-h", Option::Help},
    {"--help", Option::Help},          {"--version", Option::Version},
    {"--self-test", Option::SelfTest}, {"--keycodes", Option::KeyCodes},
    {"--", Option::EndOfOptions},
};

// What --version says: the first line is the name and version alone, for scripts.
std::string versionText(const BuildIdentity& build) {
  return std::string(BuildIdentity::Program) + " " + std::string(BuildIdentity::Version) +
         "\nBuilt for " + std::string(build.platform) + " with " + std::string(build.compiler) +
         ".\n" + std::string(BuildIdentity::Copyright) + "; " +
         std::string(BuildIdentity::Licence) + ".\n";
}

// The most columns the self-test's progress line takes.
constexpr std::size_t ProgressColumns = 48;

// How wide a value and what was left of it stand in a note.
constexpr std::size_t NoteColumns = 32;

// Meant for an argument that starts with a minus, which isValue has checked: it looks only at the
// character after it, so -5 and -.5 pass and -x does not.
bool looksLikeNumber(std::string_view argument) {
  return argument.size() > 1 && ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// An empty argument is a value too, and has to be tested first, because argument[0] is read next.
bool isValue(std::string_view argument) {
  return argument.empty() || argument[0] != '-' || argument == "-" || looksLikeNumber(argument);
}

// An argument as a line of input would be: kept as far as a line is.
InputLine argumentValue(std::string_view argument) {
  // The start is cut but the length is that of the whole argument, so comparing the two tells
  // whether anything was left out. The search for a NUL covers the whole argument, also beyond the
  // part kept.
  return {argument.substr(0, InputLine::Kept), argument.size(),
          argument.find('\0') == std::string_view::npos};
}

}  // namespace

int CommandLine::run(std::span<const std::string_view> arguments) {
  try {
    const int status = answer(parse(arguments));
    // Inside the try, because a short run's answers may first reach the stream here: a write that
    // fails now must still change the status.
    output_.flush();
    return status;
  } catch (const ReaderGone&) {
    // No message for this one: a reader that closes the pipe early is told by the status alone.
    return Status::ReaderGone;
  } catch (const StreamFailure& failure) {
    report(failure.what());
    return Status::StreamFailed;
  } catch (const std::exception& fault) {
    report("internal fault: ", fault.what());
    return Status::InternalFault;
  } catch (...) {
    report("internal fault: ", "an unknown exception");
    return Status::InternalFault;
  }
}

// The views point at string literals and stay valid for the whole run. The platform's own help
// switch is not among them; parse compares it separately.
std::vector<std::string_view> CommandLine::optionNames() {
  std::vector<std::string_view> names;
  for (const OptionName& name : Options) names.push_back(name.name);
  return names;
}

std::string CommandLine::usage() const {
  // Stays empty where the platform has no help switch of its own, and the -h line then ends after
  // "this help".
  const std::string also = machine_.conventions.helpSwitch.empty()
                               ? std::string()
                               : " (also " + std::string(machine_.conventions.helpSwitch) + ")";
  return "Usage: wheelbase-speed                     the full-screen calculator\n"
         "       wheelbase-speed VALUE...            the impact speed for each value\n"
         "       wheelbase-speed -                   the same for each line of input\n"
         "       wheelbase-speed FILE...             the same for each line of each file\n"
         "       wheelbase-speed --explain VALUE...  each computation step by step\n"
         "       wheelbase-speed --keycodes          what each key sends (on a terminal)\n"
         "       wheelbase-speed --self-test         validates this copy, for the record\n"
         "\n"
         "A value is a motorcycle's wheelbase reduction in inches, read as the screen's\n"
         "entry reads a typed line. For each value one line: the value, a tab, and the\n"
         "speed in mph as the screen shows it (37.5), \"out of range\", \"too large\",\n"
         "\"not a number\" or \"not text\" (a line with a NUL byte). When a value goes on\n"
         "after its number, a note on standard error says what was not read.\n"
         "The model, from " +
         std::string(SpeedEstimator::Study) + ", covers " + Explanation::rangeText() +
         ".\n"
         "\n"
         "With -, each line of input is a value, and so is each line of a FILE: an\n"
         "argument that is not a number and names a readable file. Lines are UTF-8, or\n"
         "UTF-16 with its byte-order mark; they end with LF, CR LF or CR; empty lines\n"
         "are skipped. Values typed by hand end with " +
         std::string(machine_.conventions.typedInputEnd) +
         ".\n"
         "\n"
         "Options:\n"
         "  --explain    the computation for each value, for a report, not its line\n"
         "  -h, --help   this help" +
         also +
         "\n"
         "  --version    the program's name and version, its build and its licence\n"
         "  --self-test  computes every single-precision value in the range and the\n"
         "               worked examples, compares them with the results built in, and\n"
         "               writes a validation record; status 0 PASSED, 1 FAILED\n"
         "  --keycodes   for each key pressed, what the terminal (or console) sent for it\n"
         "               and its PC key code, until one key comes three times in a row\n"
         "  --           the end of the options: every argument after it is a value,\n"
         "               even - or a file's name (then not a number, not read)\n"
         "An argument that starts with - and a digit or a point is a value (-5, -.5).\n"
         "\n"
         "Exit status: 0 every value gave a speed (the self-test passed), 1 at least one\n"
         "gave none (it failed), 2 a usage error, 70 an internal fault, 74 standard\n"
         "output or input failed, 141 the reader of standard output went away.\n";
}

// Only sorts the arguments and reports nothing itself. Which options go together is decided in
// answer, once all of them are known, so their order on the command line matters only for "--" and
// for the order of the values.
CommandLine::Request CommandLine::parse(std::span<const std::string_view> arguments) const {
  Request request;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    std::optional<Option> option;
    for (const OptionName& name : Options) {
      if (name.name == argument) option = name.option;
    }
    // Tested before isValue, which would take a switch without a leading minus for a value. The
    // test for empty matters as well: otherwise an empty argument would equal an absent switch and
    // ask for help.
    if (!machine_.conventions.helpSwitch.empty() && argument == machine_.conventions.helpSwitch) {
      option = Option::Help;
    }
    // Comes before the option found above is used, so after the first "--" even "--help" or a
    // second "--" is kept as a value.
    if (optionsEnded) {
      request.values.push_back({argument});  // "-" too: after "--" every argument is a value
      continue;
    }
    if (!option && isValue(argument)) {
      // "-" stands for standard input and never names a file. Any other value might name one,
      // which answerArgument settles once the text has proved to be no number.
      request.values.push_back({argument, argument == "-", argument != "-"});
      continue;
    }
    if (!option) {
      // The first unknown option is the one reported. An empty string can mean "none" here because
      // an empty argument is a value and does not get this far.
      if (request.unknown.empty()) request.unknown = argument;
      continue;
    }
    switch (*option) {
      case Option::Explain:
        request.explain = true;
        break;
      case Option::Help:
        request.help = true;
        break;
      case Option::Version:
        request.version = true;
        break;
      case Option::SelfTest:
        request.selfTest = true;
        break;
      case Option::KeyCodes:
        request.keycodes = true;
        break;
      case Option::EndOfOptions:
        optionsEnded = true;
        break;
    }
  }
  return request;
}

// The order of the tests is the order of precedence. An unknown option wins over everything, so
// "--help --x" is an error. "--self-test 5 --help" is one too, as the conflict is tested before
// help, while "--help 5" shows the help and leaves the 5 unanswered.
int CommandLine::answer(const Request& request) {
  if (!request.unknown.empty()) {
    return usageError("unknown option '" +
                      std::string(escaper_.shown(request.unknown, request.unknown.size(),
                                                 NoteColumns, TextEscaper::Quotes::None, line_)) +
                      "'");
  }
  if (request.keycodes) return usageError("--keycodes takes no other argument");
  if (request.selfTest && (request.explain || !request.values.empty())) {
    return usageError("--self-test takes no other argument");
  }
  if (request.help) {
    output_.write(usage());
  } else if (request.version) {
    output_.write(versionText(machine_.build));
  } else if (request.selfTest) {
    return selfTest();
  } else if (request.values.empty()) {
    return usageError("no value given");
  } else {
    return answerAll(request);
  }
  // Help and version end here, with the same status as a run in which every value gave a speed.
  return Status::AllSpeeds;
}

int CommandLine::selfTest() {
  // Taken before the work begins, since the record is to give the start and is only written after
  // the last slice.
  const LocalDateTime startedAt = machine_.now();
  const bool showProgress = errors_.isTerminal();
  SelfTest test;
  // No percentage is -1, so the first slice's figure is shown even when it is 0.
  int shown = -1;
  while (!test.finished()) {
    test.advance(SelfTest::Slice);
    // Cut, not rounded: a progress of 0.996 shows as 99%.
    const auto percent = static_cast<int>(test.progress() * 100);
    if (showProgress && percent != shown) {
      shown = percent;
      // The carriage return puts each figure over the one before. Writing only when the whole
      // percentage changes keeps the number of flushes small, however many slices there are.
      errors_.write("\r" + std::string(Diagnostic::Prefix) + "self-test, " +
                    std::to_string(percent) + "% of the values");
      errors_.flush();
    }
  }
  if (showProgress) {
    // The progress line gives way to the record.
    errors_.write("\r" + std::string(ProgressColumns, ' ') + "\r");
    errors_.flush();
  }
  output_.write(test.record(startedAt, machine_.build, machine_.runningCopy()));
  return test.status();
}

int CommandLine::usageError(const std::string& problem) {
  errors_.write(Diagnostic::line(problem + "; see 'wheelbase-speed --help'"));
  errors_.flush();
  return Status::Usage;
}

int CommandLine::answerAll(const Request& request) {
  bool allSpeeds = true;
  for (const Request::Value& value : request.values) {
    // input_ is one source for the whole run, so a second "-" goes on where the first stopped and
    // does not start over.
    const bool speeds = value.standardInput ? answerLines(input_, request.explain)
                                            : answerArgument(value, request.explain);
    // The answer was already computed above, so one value without a speed lowers the status but
    // does not stop the values after it.
    allSpeeds = speeds && allSpeeds;
  }
  return allSpeeds ? Status::AllSpeeds : Status::SomeWithout;
}

// Input without a single value, an empty file for instance, gives true: nothing in it failed to
// give a speed.
bool CommandLine::answerLines(LineInput& lines, bool explain) {
  bool allSpeeds = true;
  while (const InputLine* line = lines.nextLine()) {
    if (line->length == 0) continue;  // an empty line holds no value
    // The call has to stand left of the &&: on the right it would be skipped after the first line
    // without a speed, and the remaining lines would get no answer.
    allSpeeds = answerValue(*line, explain) && allSpeeds;
  }
  return allSpeeds;
}

bool CommandLine::answerArgument(const Request::Value& value, bool explain) {
  const InputLine argument = argumentValue(value.text);
  // The number comes first: an argument that reads as one is answered as a value even if a file
  // has that name. When no file can be opened, the argument falls through to answerValue and gets
  // its "not a number" line.
  if (value.mayNameAFile && argument.text &&
      ValueReading::of(argument).result == ValueReading::Result::NotANumber) {
    if (const std::unique_ptr<ByteSource> file = files_.openForReading(value.text)) {
      // No character ends the typing here, since in a file it is ordinary content. The name is
      // copied into a string of its own because answering the lines reuses line_, where the
      // escaped name may have been made.
      ChannelLineInput lines(
          *file, output_, std::nullopt,
          std::string(escaper_.shown(value.text, value.text.size(), TextEscaper::Unlimited,
                                     TextEscaper::Quotes::Double, line_)));
      return answerLines(lines, explain);
    }
  }
  return answerValue(argument, explain);
}

bool CommandLine::answerValue(const InputLine& value, bool explain) {
  const ValueReading reading = ValueReading::of(value);
  if (explain) {
    writeExplanation(value, reading);
  } else {
    // The value where it stands (made in line_ where it needs escapes; not looked at again
    // where its reader found every byte to stand for itself), then its result.
    writeLine(value.plain && value.start.size() == value.length
                  ? value.start
                  : escaper_.shown(value.start, value.length, TextEscaper::Unlimited,
                                   TextEscaper::Quotes::None, line_),
              reading);
    if (!reading.whole()) noteReading(value, reading);
  }
  first_ = false;
  // Out of range and too large count as no speed, just like text that is not a number, and lead to
  // the status SomeWithout.
  return reading.result == ValueReading::Result::Speed;
}

void CommandLine::writeExplanation(const InputLine& value, const ValueReading& reading) {
  // An empty line separates explanations but does not precede the first. first_ belongs to the
  // run, so this also holds from one file or argument to the next.
  if (!first_) output_.write("\n");
  output_.write(explanation_.of(value, reading));
}

// The value may be a view of line_, so it has to be written before anything else is built there;
// answerValue calls noteReading only afterwards.
void CommandLine::writeLine(std::string_view value, const ValueReading& reading) {
  switch (reading.result) {
    case ValueReading::Result::Speed:
      writeSpeedLine(value, reading.estimate.speed);
      return;
    case ValueReading::Result::OutOfRange:
      output_.writeBoth(value, "\tout of range\n");
      return;
    case ValueReading::Result::TooLarge:
      output_.writeBoth(value, "\ttoo large\n");
      return;
    case ValueReading::Result::NotANumber:
      output_.writeBoth(value, "\tnot a number\n");
      return;
    case ValueReading::Result::NotText:
      output_.writeBoth(value, "\tnot text\n");
      return;
  }
}

void CommandLine::writeSpeedLine(std::string_view value, float speed) {
  const std::string_view field = NumberPicture::field(speed);
  if (field.size() != NumberPicture::Width) {
    // Beyond the field, which no speed of the model is.
    output_.writeBoth(value, "\t" + NumberPicture::format(speed) + "\n");
    return;
  }
  // The field after a tab, and the line end; a speed below 10 has a blank before it, whose
  // place the tab takes. The line is made in a register and stored at once: on x86 a copy that
  // reads bytes stored one by one just before waits until those stores are done (they cannot
  // be forwarded to a wider load), which costs more than the rest of the value's work.
  static_assert(std::endian::native == std::endian::little, "the word's first byte is the lowest");
  std::uint32_t picture = 0;
  std::memcpy(&picture, field.data(), NumberPicture::Width);
  // The field takes bytes 1 to 4 and the line end byte 5. Byte 0 is left free for the tab, and
  // bytes 6 and 7 stay zero and are not sent.
  std::uint64_t word = (std::uint64_t{picture} << 8) | (std::uint64_t{'\n'} << 40);
  const std::size_t start = field.front() == ' ' ? 1 : 0;
  // The byte at start is cleared, then set to the tab. "37.5" has start 0 and goes out as six
  // bytes: tab, 37.5, line end. " 9.5" has start 1: its blank becomes the tab, and five bytes go
  // out from there.
  word = (word & ~(std::uint64_t{0xFF} << (8 * start))) | (std::uint64_t{'\t'} << (8 * start));
  std::array<char, sizeof word> line;
  std::memcpy(line.data(), &word, sizeof word);
  output_.writeBoth(value,
                    std::string_view(line.data() + start, 1 + NumberPicture::Width + 1 - start));
}

// The note comes after the line it is about, also where both streams are one terminal.
void CommandLine::noteReading(const InputLine& value, const ValueReading& reading) {
  const std::string_view dropped = reading.droppedText();
  // The quoted pieces need a string apart from line_, in which the note is being put together:
  // escaping into line_ would destroy what is already there.
  std::string escapes;
  const auto quote = [&](std::string_view text, std::uint64_t length) {
    line_ += escaper_.shown(text, length, NoteColumns, TextEscaper::Quotes::Double, escapes);
  };
  output_.flush();
  // The escaped value may have stood in line_ until now; its result line has been written and
  // flushed, so the string can be started afresh.
  line_ = Diagnostic::Prefix;
  quote(value.start, value.length);
  line_ += ": read as ";
  line_ += DecimalText::shortest(reading.estimate.numberRead());
  if (!dropped.empty()) {
    line_ += " (";
    line_ += dropped;
    line_ += ')';
  }
  // With "12x" read as 12 and "x" left over, the note says "12x": read as 12; "x" is not part of
  // the number.
  if (reading.unreadLength != 0) {
    line_ += "; ";
    quote(reading.unread, reading.unreadLength);
    line_ += " is not part of the number";
  }
  line_ += '\n';
  errors_.write(line_);
  errors_.flush();
}

// Called from run's exception handlers, so nothing may escape: an exception leaving a noexcept
// function ends the program at once, and the chosen status would be lost.
void CommandLine::report(std::string_view what, std::string_view detail) noexcept {
  try {
    errors_.write(Diagnostic::line(std::string(what) + std::string(detail)));
    errors_.flush();
  } catch (...) {
    // Nowhere left to say it: the status alone tells.
  }
}

}  // namespace wheelbase
