#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/entry_results.h"

namespace wheelbase {
namespace {

class StringOutput final : public TextOutput {
 public:
  void write(std::string_view text) override {
    if (failure) failure();
    text_ += text;
  }
  void flush() override { flushed = text_; }
  std::string text() const { return text_; }

  std::function<void()> failure;  // called by every write: throws what the stream meets
  std::string flushed;            // what had reached the stream at the last flush

 private:
  std::string text_;
};

class ListInput final : public LineInput {
 public:
  explicit ListInput(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}
  const InputLine* nextLine() override {
    if (failure) failure();
    if (lines_.empty()) return nullptr;
    text_ = lines_.front();
    lines_.pop_front();
    current_ = {std::string_view(text_).substr(0, InputLine::Kept), text_.size(),
                text_.find('\0') == std::string::npos};
    return &current_;
  }
  std::function<void()> failure;

 private:
  std::deque<std::string> lines_;
  std::string text_;  // of the current line
  InputLine current_;
};

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// The program's streams in memory, and how a machine writes and reads its command line.
struct Machine {
  StringOutput output;
  StringOutput errors;
  ListInput input{{}};
  InputCodeset codeset;  // UTF-8
  CommandLine::Conventions conventions = CommandLine::Posix;

  Outcome run(std::vector<std::string> arguments) {
    std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const int status = CommandLine({output, errors, input}, codeset, conventions).run(views);
    return {status, output.text(), errors.text()};
  }
};

Outcome run(std::vector<std::string> arguments, std::vector<std::string> lines = {}) {
  Machine machine;
  machine.input = ListInput(std::move(lines));
  const Outcome outcome = machine.run(std::move(arguments));
  EXPECT_EQ(machine.output.flushed, machine.output.text()) << "output left in the buffer";
  return outcome;
}

// Each kind of result and each form of number, as the entry reads it; what is not read of a
// value is noted on standard error.
const struct ValueCase {
  std::string value;
  std::string shown;  // in the output line
  const char* result;
  std::string note;  // on standard error, if any
} Values[] = {
    {"12", "12", "37.5", ""},
    {"5.1", "5.1", "20.3", ""},
    {"0.011", "0.011", "13.0", ""},
    {"13", "13", "40.0", ""},
    {"&H5", "&H5", "20.0", ""},
    {"9.9E-1", "9.9E-1", "13.6", ""},
    {"  5  ", "  5  ", "20.0", ""},  // blanks around a number are no text after it
    {"0.01", "0.01", "out of range", ""},
    {"13.01", "13.01", "out of range", ""},
    {"99", "99", "out of range", ""},  // the screen's help code is just a value above 13 here
    {"-5", "-5", "out of range", ""},
    {"0", "0", "out of range", ""},
    {"&H0", "&H0", "out of range", ""},
    {"&HFFFFF", "&HFFFFF", "out of range", ""},  // beyond 16 bits: read as 0
    {"1E", "1E", "out of range", ""},            // a broken exponent: read as 0
    {"123456789012345678", "123456789012345678", "out of range", ""},    // 18 digits: read
    {"1234567890123456789", "1234567890123456789", "out of range", ""},  // 19: read as 0
    {"1E39", "1E39", "too large", ""},
    {"", "", "not a number", ""},
    {"abc", "abc", "not a number", ""},
    {"x5", "x5", "not a number", ""},
    {"-", "-", "not a number", ""},  // as a line; as an argument it reads standard input
    {".", ".", "not a number", ""},
    {"&H", "&H", "not a number", ""},
    {"&B2", "&B2", "not a number", ""},
    {" ,5", " ,5", "not a number", ""},
    {"5,1", "5,1", "20.0", "\"5,1\": read as 5; \",1\" is not part of the number"},
    {"12abc", "12abc", "37.5", "\"12abc\": read as 12; \"abc\" is not part of the number"},
    {"7 x", "7 x", "25.0", "\"7 x\": read as 7; \"x\" is not part of the number"},
    {"5\t\r\x1b", "5\\t\\r\\x1B", "20.0",
     "\"5\\t\\r\\x1B\": read as 5; \"\\x1B\" is not part of the number"},
    // Escapes after escapes: each value's own, nothing of the one before.
    {"6\x7f", "6\\x7F", "22.5", "\"6\\x7F\": read as 6; \"\\x7F\" is not part of the number"},
    // Only the first 255 characters count: the number is the "1", the "2" is never read.
    {std::string(254, ' ') + "12", std::string(254, ' ') + "12", "13.6",
     "\"" + std::string(16, ' ') + "\"...(256 bytes): read as 1; \"2\" is not part of the number"},
};

// The values as arguments, or as lines of standard input (where "-" is just a line, and an
// empty line is skipped).
std::vector<std::string> values(bool asLines) {
  std::vector<std::string> given;
  for (const ValueCase& c : Values) {
    if (asLines ? !c.value.empty() : c.value != "-") given.push_back(c.value);
  }
  return given;
}

std::string expectedLines(bool asLines) {
  std::string lines;
  for (const ValueCase& c : Values) {
    if (asLines ? !c.value.empty() : c.value != "-") lines += c.shown + "\t" + c.result + "\n";
  }
  return lines;
}

std::string expectedNotes() {
  std::string notes;
  for (const ValueCase& c : Values) {
    if (!c.note.empty()) notes += "wheelbase-speed: " + c.note + "\n";
  }
  return notes;
}

TEST(CommandLine, OneLinePerValueWithTheResultTheScreenWouldGive) {
  const Outcome result = run(values(false));
  EXPECT_EQ(result.output, expectedLines(false));
  EXPECT_EQ(result.errors, expectedNotes());
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

// The table that the screen's and the page's tests hold: the same result for each entry.
TEST(CommandLine, GivesWhatTheScreenGivesForEveryEntryOfTheSharedTable) {
  for (const auto& [entry, result] : testing::entryResults()) {
    EXPECT_EQ(run({entry}).output, entry + "\t" + result + "\n");
  }
}

TEST(CommandLine, ValuesFromStandardInputGiveTheSameLines) {
  const Outcome result = run({"-"}, values(true));
  EXPECT_EQ(result.output, expectedLines(true));
  EXPECT_EQ(result.errors, expectedNotes());
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

// A line that is not text (a NUL byte: UTF-16 without its mark, a binary file) is said to be
// so, and nothing of it is read.
TEST(CommandLine, ALineWithANulByteIsNotText) {
  const Outcome result = run({"-"}, {std::string("5\0", 2), "6"});
  EXPECT_EQ(result.output, "5\\x00\tnot text\n6\t22.5\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

TEST(CommandLine, EmptyLinesOfStandardInputAreSkippedButBlankOnesAnswered) {
  const Outcome result = run({"-"}, {"", "5", "", " "});
  EXPECT_EQ(result.output, "5\t20.0\n \tnot a number\n");
  EXPECT_EQ(run({"-"}, {"", "5", ""}).status, CommandLine::Status::AllSpeeds);
}

TEST(CommandLine, StatusZeroWhenEveryValueGaveASpeed) {
  EXPECT_EQ(run({"5", "12", "13"}).status, CommandLine::Status::AllSpeeds);
  EXPECT_EQ(run({"-", "6"}, {"5", "7"}).output, "5\t20.0\n7\t25.0\n6\t22.5\n");
}

TEST(CommandLine, OptionsAndUsageErrors) {
  const std::string see = "; see 'wheelbase-speed --help'\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string output;  // the start of it
    std::string errors;
  } cases[] = {
      {{"--help"}, 0, "Usage: wheelbase-speed ", ""},
      {{"-h", "5"}, 0, "Usage: wheelbase-speed ", ""},
      {{"--version"}, 0, "wheelbase-speed " + std::string(CommandLine::Version) + "\n", ""},
      {{"--", "-5", "--help"}, 1, "-5\tout of range\n--help\tnot a number\n", ""},
      {{"-.5"}, 1, "-.5\tout of range\n", ""},
      {{"-7"}, 1, "-7\tout of range\n", ""},
      {{"/?"}, 1, "/?\tnot a number\n", ""},  // a Windows switch only on Windows
      {{"--bogus", "5"}, 2, "", "wheelbase-speed: unknown option '--bogus'" + see},
      {{"5", "-x"}, 2, "", "wheelbase-speed: unknown option '-x'" + see},
      {{"-\x1b]0;x\x07"}, 2, "", "wheelbase-speed: unknown option '-\\x1B]0;x\\x07'" + see},
      // a long one is cut, so that the message keeps to one line
      {{"--" + std::string(40, 'y')},
       2,
       "",
       "wheelbase-speed: unknown option '--" + std::string(17, 'y') + "...(42 bytes)'" + see},
      {{"--explain"}, 2, "", "wheelbase-speed: no value given" + see},
      {{"5", "--keycodes"}, 2, "", "wheelbase-speed: --keycodes takes no other argument" + see},
      {{"--", "--keycodes"}, 1, "--keycodes\tnot a number\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output.substr(0, c.output.size()), c.output);
    if (c.output.empty()) {
      EXPECT_EQ(result.output, "");
    }
    EXPECT_EQ(result.errors, c.errors);
  }
}

// On Windows /? asks for the help (and only that: /5 is a value), and the help says how typed
// values end there; on both, the help fits a console of 80 columns without a wrapped line.
TEST(CommandLine, EachMachineHasItsOwnConventions) {
  const struct {
    CommandLine::Conventions conventions;
    std::string typedEnd;
    bool slashHelp;
  } machines[] = {
      {CommandLine::Posix, "end with Ctrl+D.", false},
      {CommandLine::Windows, "end with Ctrl+Z and Enter.", true},
  };
  for (const auto& m : machines) {
    SCOPED_TRACE(m.typedEnd);
    Machine machine;
    machine.conventions = m.conventions;
    const Outcome help = machine.run({"--help"});
    EXPECT_NE(help.output.find(m.typedEnd), std::string::npos) << help.output;
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;

    Machine slash;
    slash.conventions = m.conventions;
    const Outcome asked = slash.run({"/?", "/5"});
    EXPECT_EQ(asked.output.starts_with("Usage: "), m.slashHelp) << asked.output;
    EXPECT_EQ(asked.output.find("/5\t") == std::string::npos, m.slashHelp) << asked.output;
  }
}

// What a value shows of itself on a terminal: no control character raw, no byte that is not
// a character of the locale's encoding, and every escape reads back one way.
TEST(CommandLine, ValuesAreWrittenEscapedForTheLocalesEncoding) {
  InputCodeset ascii;  // the C locale: no byte above 127 is a character
  ascii.utf8 = false;
  InputCodeset latin1 = ascii;
  for (std::size_t i = 0; i < latin1.highBytes.size(); ++i) latin1.highBytes[i] = 0x80 + i;
  InputCodeset utf8;
  const struct {
    std::string value;
    const InputCodeset* codeset;
    std::string shown;
  } cases[] = {
      {"5\x01\x7f", &utf8, "5\\x01\\x7F"},
      {"5\x9b"
       "2J",
       &utf8, "5\\x9B2J"},  // C1 as one byte: no UTF-8 there
      {"5\xc2\x9b"
       "2J",
       &utf8, "5\\u009B2J"},                                            // C1 as a UTF-8 character
      {"5\xc2\x85\xc2\x9f\xc2\xa0", &utf8, "5\\u0085\\u009F\xc2\xa0"},  // up to U+009F only
      {"5\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", &utf8, "5\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"5\xc0\xaf", &utf8, "5\\xC0\\xAF"},           // an overlong "/"
      {"5\xed\xa0\x80", &utf8, "5\\xED\\xA0\\x80"},  // a surrogate
      {"5\xe2\x82", &utf8, "5\\xE2\\x82"},           // a character cut off at the end
      {"5\xff", &utf8, "5\\xFF"},
      {"5\\t", &utf8, "5\\\\t"},  // a backslash typed is not an escape
      {"5\"", &utf8, "5\""},
      {"5\xc3\xa9", &ascii, "5\\xC3\\xA9"},
      {"5\xe9\x85", &latin1, "5\xe9\\x85"},  // é is a character, 0x85 a C1 control
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Machine machine;
    machine.codeset = *c.codeset;
    EXPECT_EQ(machine.run({c.value}).output.substr(0, c.shown.size() + 1), c.shown + "\t");
  }
}

// A value too long to keep whole is cut where a character or an escape ends, and says how
// long it was; an argument is shown as a line of input is.
TEST(CommandLine, ALongValueIsShownByItsStartAndItsLength) {
  const std::string utf8Cut = std::string(InputLine::Kept - 1, '7') + "\xc3\xa9" + "x";
  const struct {
    std::string value;
    std::string shown;
  } cases[] = {
      {std::string(InputLine::Kept, '7'), std::string(InputLine::Kept, '7')},
      {std::string(InputLine::Kept + 1, '7'), std::string(InputLine::Kept, '7') + "...(" +
                                                  std::to_string(InputLine::Kept + 1) + " bytes)"},
      {utf8Cut, std::string(InputLine::Kept - 1, '7') + "...(1026 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.size());
    EXPECT_EQ(run({c.value}).output, c.shown + "\tout of range\n");
    EXPECT_EQ(run({"-"}, {c.value}).output, c.shown + "\tout of range\n");
  }
}

TEST(CommandLine, AFailedWriteEndsWithAMessageAndItsOwnStatus) {
  Machine machine;
  machine.output.failure = [] {
    throw StreamFailure("cannot write standard output: No space left on device");
  };
  EXPECT_EQ(machine.run({"12"}).status, CommandLine::Status::StreamFailed);
  EXPECT_EQ(machine.errors.text(),
            "wheelbase-speed: cannot write standard output: No space left on device\n");
}

// `| head -1`: the reader has what it wanted; not a failure, so no message.
TEST(CommandLine, AReaderThatWentAwayEndsItQuietly) {
  for (const bool onErrors : {false, true}) {
    SCOPED_TRACE(onErrors);
    Machine machine;
    (onErrors ? machine.errors : machine.output).failure = [] { throw ReaderGone(); };
    machine.input = ListInput({"5,1", "6"});
    EXPECT_EQ(machine.run({"-"}).status, CommandLine::Status::ReaderGone);
    EXPECT_EQ(machine.errors.text(), "");
  }
}

// Whatever else is thrown (memory refused, a fault of the program) ends the command line with
// one line on standard error and its own status, never an abort.
TEST(CommandLine, AnUnexpectedExceptionIsOneLineAndStatus70) {
  const struct {
    std::function<void()> fault;
    std::string line;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "wheelbase-speed: internal fault: std::bad_alloc\n"},
      {[] { throw 42; }, "wheelbase-speed: internal fault: an unknown exception\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Machine machine;
    machine.input.failure = c.fault;
    EXPECT_EQ(machine.run({"5", "-"}).status, CommandLine::Status::InternalFault);
    EXPECT_EQ(machine.errors.text(), c.line);
  }
}

TEST(CommandLine, OnlyKeycodesAloneAsksForTheViewer) {
  using Arguments = std::vector<std::string_view>;
  EXPECT_TRUE(CommandLine::asksForKeyCodes(Arguments{"--keycodes"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--keycodes", "5"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--", "--keycodes"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--keycode"}));
}

// A report's page is 80 columns: no step of any explanation is wider, however long the exact
// decimal of the stored value or of the speed.
TEST(CommandLine, NoStepOfAnExplanationIsWiderThan80Columns) {
  for (const std::string value : {"1E-12", "1E-40", "0.001", "0.011", "4.99999952", "12.99999905",
                                  "13", "13.00000095", "1E39", "-1E-30"}) {
    SCOPED_TRACE(value);
    std::istringstream lines(run({"--explain", value}).output);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(CommandLine, ExplainsTheComputationStepByStep) {
  const Outcome result = run({"--explain", "5.1", "0.01"});
  EXPECT_EQ(result.output,
            "Value \"5.1\"\n"
            "  Number read       5.1\n"
            "  Stored as W       5.099999904632568359375 (single precision, exactly)\n"
            "  Range test        5 <= W < 13: case 2\n"
            "  Formula           S = 2.5 W + 7.5\n"
            "  With W            S = 2.5 x 5.1 + 7.5\n"
            "  Speed             20.25 mph (single precision, before rounding)\n"
            "  Shown             20.3 mph (##.#, halves rounded up)\n"
            "  Source            SAE Paper #700897 (A.J. Korver et al.)\n"
            "\n"
            "Value \"0.01\"\n"
            "  Number read       0.01\n"
            "  Stored as W       0.00999999977648258209228515625 (single precision, exactly)\n"
            "  Range test        W < 0.01: below the range\n"
            "  Result            out of range (the model's range is 0.01 to 13 inches)\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

// Each case and each failure says what decided it, on lines no wider than 80 columns.
TEST(CommandLine, EveryExplanationNamesItsDecisionWithinEightyColumns) {
  const struct {
    std::string value;
    std::vector<std::string> lines;
  } cases[] = {
      {"2.5",
       {"  Range test        0.01 <= W < 5: case 1",
        "  With W            S = (0.4 x 2.5 + 13) + 0.2 x 2.5^2", "  Speed             15.25 mph"}},
      {"13",
       {"  Range test        W = 13: case 3",
        "  With W            S = (5183.333 - 762.308 x 13) + 28.205 x 13^2",
        "  Speed             39.9739990234375 mph"}},
      {"13.01",
       {"  Range test        W > 13: above the range", "  Result            out of range"}},
      {"1E39",
       {"  Stored as W       none: beyond the largest single-precision value,",
        "  Result            too large (on the screen: run-time error 6)"}},
      {"1E-40", {"  Stored as W       about 1e-40 (single precision; exactly, 150 characters)"}},
      {std::string(300, '7'), {"  Number read       0"}},
      {"5,1",
       {"  Number read       5\n  Not read          \",1\" (not part of the number)\n"
        "  Stored as W       5 "}},
      {"abc",
       {"Value \"abc\"\n  Number read       none: no number starts the value",
        "  Result            not a number\n"}},
      {std::string("5\0", 2), {"Value \"5\\x00\"\n  Result            not text"}},
      {"a\"b\\c", {"Value \"a\\\"b\\\\c\"\n"}},
      {"5" + std::string(100, '\x01'), {"Value \"5\\x01", "\\x01\"...(101 bytes)\n"}},
      {"5" + std::string(100, '"'), {"Value \"5\\\"", "\\\"\"...(101 bytes)\n"}},
      {"5 " + std::string(100, '\xe9'), {"  Not read          \"\\xE9", "\\xE9\"...(100 bytes)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const Outcome result = run({"--explain", c.value});
    for (const std::string& expected : c.lines) {
      EXPECT_NE(result.output.find(expected), std::string::npos) << expected << "\n"
                                                                 << result.output;
    }
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

// A value of characters outside ASCII is cut between them, counting each as two columns.
TEST(CommandLine, AnExplainedValueIsNeverCutInsideACharacter) {
  std::string value = "5";
  for (int i = 0; i < 60; ++i) value += "\xc3\xa9";
  const Outcome result = run({"--explain", value});
  const std::string first = result.output.substr(0, result.output.find('\n'));
  std::string expected = "Value \"5";
  for (int i = 0; i < 28; ++i) expected += "\xc3\xa9";
  EXPECT_EQ(first, expected + "\"...(121 bytes)");
}

}  // namespace
}  // namespace wheelbase
