#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "estimate/decimal_text.h"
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
  bool isTerminal() const override { return terminal; }
  std::string text() const { return text_; }

  bool terminal = false;          // whether it stands for a terminal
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

// Files by name, in memory; a file named "unreadable" fails its first read. Every name asked
// for is kept.
class FilesInMemory final : public FileOpener {
 public:
  std::unique_ptr<ByteSource> openForReading(std::string_view path) override {
    asked.emplace_back(path);
    const auto found = files.find(std::string(path));
    if (found == files.end()) return nullptr;
    return std::make_unique<Contents>(found->second, path == "unreadable");
  }
  std::map<std::string, std::string> files;
  std::vector<std::string> asked;

 private:
  class Contents final : public ByteSource {
   public:
    Contents(std::string text, bool failing) : text_(std::move(text)), failing_(failing) {}
    std::optional<std::size_t> read(char* into, std::size_t size) override {
      if (failing_) return std::nullopt;
      const std::size_t count = text_.copy(into, size);
      text_.erase(0, count);
      return count;
    }
    std::string failure() const override { return "Input/output error"; }

   private:
    std::string text_;
    bool failing_;
  };
};

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

// The wall clock of every run in these tests.
LocalDateTime dayOfTheRun() {
  return {2026, 12, 24, 9, 5, 7, 60};
}

// How the machines' command lines differ, as their platforms say it.
constexpr CommandLineConventions PosixConventions{"Ctrl+D", ""};
constexpr CommandLineConventions WindowsConventions{"Ctrl+Z and Enter", "/?"};
// What a platform says the build is.
constexpr BuildIdentity Build{"a test system", "a test compiler 1.0"};
// What a platform finds of the copy that runs.
RunningCopy testCopy() {
  return {"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08", "",
          "Test 1.0 x86_64"};
}

// The program's streams in memory, and how a machine writes and reads its command line.
struct Machine {
  StringOutput output;
  StringOutput errors;
  ListInput input{{}};
  FilesInMemory files;
  InputCodeset codeset;  // UTF-8
  CommandLineConventions conventions = PosixConventions;

  Outcome run(std::vector<std::string> arguments) {
    std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const int status = CommandLine({output, errors, input, files}, codeset,
                                   {conventions, Build, dayOfTheRun, testCopy})
                           .run(views);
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
    // typed, but read as 0: the note says why
    {"&HFFFFF", "&HFFFFF", "out of range",
     "\"&HFFFFF\": read as 0 (its radix form is beyond 16 bits)"},
    {"1E", "1E", "out of range", "\"1E\": read as 0 (its exponent has no digits)"},
    {"5E+ x", "5E+ x", "out of range",
     "\"5E+ x\": read as 0 (its exponent has no digits); \"x\" is not part of the number"},
    {"5E-400", "5E-400", "out of range",
     "\"5E-400\": read as 0 (its power of ten is beyond E-306 to E+306)"},
    {"123456789012345678", "123456789012345678", "out of range", ""},  // 18 digits: read
    {"1234567890123456789", "1234567890123456789", "out of range",
     "\"1234567890123456789\": read as 0 (it has more than 18 digits)"},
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

// Before "--", "-" stands for the lines of standard input; after it, as the help says, every
// argument is a value, "-" too, and standard input is not read.
TEST(CommandLine, AfterTheEndOfTheOptionsADashIsAValue) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
  } cases[] = {
      {{"--", "-"}, "-\tnot a number\n"},
      {{"-", "--", "-"}, "5\t20.0\n-\tnot a number\n"},
      {{"--", "6", "-", "7"}, "6\t22.5\n-\tnot a number\n7\t25.0\n"},
      {{"--", "--", "-"}, "--\tnot a number\n-\tnot a number\n"},
  };
  for (const auto& c : cases) {
    const Outcome result = run(c.arguments, {"5"});
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
  }
  const Outcome explained = run({"--explain", "--", "-"}, {"5"});
  EXPECT_EQ(explained.output.substr(0, explained.output.find('\n')), "Value \"-\"");
  EXPECT_EQ(explained.output.find("\"5\""), std::string::npos);
}

// An argument that is not a number and names a readable file is read as "-" reads standard
// input; a number is never taken for a file's name, and after "--" no argument is.
TEST(CommandLine, AnArgumentThatNamesAFileIsReadAsAFileOfValues) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    int status;
    std::vector<std::string> asked;  // the names looked for as files
  } cases[] = {
      {{"speeds.txt"}, "5\t20.0\n12\t37.5\n", 0, {"speeds.txt"}},
      {{"6", "speeds.txt", "-"}, "6\t22.5\n5\t20.0\n12\t37.5\n7\t25.0\n", 0, {"speeds.txt"}},
      {{"C:\\Users\\Ann\\crash 1.csv"},
       "x\tnot a number\n13\t40.0\n",
       1,
       {"C:\\Users\\Ann\\crash 1.csv"}},
      {{"--", "speeds.txt"}, "speeds.txt\tnot a number\n", 1, {}},
      {{"missing.txt"}, "missing.txt\tnot a number\n", 1, {"missing.txt"}},
      {{"5.txt"}, "5.txt\t20.0\n", 0, {}},  // a number that goes on: a note, no file
      {{"empty"}, "", 0, {"empty"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    Machine machine;
    machine.input = ListInput({"7"});
    machine.files.files = {{"speeds.txt", "5\r\n\r\n12\n"},
                           {"C:\\Users\\Ann\\crash 1.csv", "\xef\xbb\xbfx\r13"},
                           {"5.txt", "6\n"},
                           {"empty", ""}};
    const Outcome result = machine.run(c.arguments);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(machine.files.asked, c.asked);
  }

  Machine explained;
  explained.files.files = {{"speeds.txt", "5\n"}};
  EXPECT_EQ(explained.run({"--explain", "speeds.txt"}).output, run({"--explain", "5"}).output);
}

TEST(CommandLine, AFileThatCannotBeReadEndsWithAMessageNamingItAndStatus74) {
  Machine machine;
  machine.files.files = {{"unreadable", "5\n"}};
  const Outcome result = machine.run({"4", "unreadable", "6"});
  EXPECT_EQ(result.output, "4\t17.8\n");
  EXPECT_EQ(result.errors, "wheelbase-speed: cannot read \"unreadable\": Input/output error\n");
  EXPECT_EQ(result.status, CommandLine::Status::StreamFailed);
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
      {{"--self-test", "5"}, 2, "", "wheelbase-speed: --self-test takes no other argument" + see},
      {{"--explain", "--self-test"},
       2,
       "",
       "wheelbase-speed: --self-test takes no other argument" + see},
      {{"--", "--self-test"}, 1, "--self-test\tnot a number\n", ""},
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
    CommandLineConventions conventions;
    std::string typedEnd;
    bool slashHelp;
  } machines[] = {
      {PosixConventions, "end with Ctrl+D.", false},
      {WindowsConventions, "end with Ctrl+Z and Enter.", true},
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
      // shown as nothing, or reordering what follows: a result must read as it is
      {"12\xe2\x80\xae", &utf8, "12\\u202E"},  // right-to-left override
      {"\xef\xbb\xbf"
       "5\xe2\x80\x8b",
       &utf8, "\\uFEFF5\\u200B"},                                    // a mark, a zero-width space
      {"5\xc2\xad\xe2\x81\xa9", &utf8, "5\\u00AD\\u2069"},           // soft hyphen, isolate's end
      {"5\xf3\xa0\x80\x81", &utf8, "5\\U000E0001"},                  // a tag
      {"5\xe2\x80\xaa\xe2\x80\xaf", &utf8, "5\\u202A\xe2\x80\xaf"},  // U+202F is a space
      {"5\xad", &latin1, "5\\xAD"},                  // the soft hyphen of a single-byte encoding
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
    // The same value as the line of a file, read as any input is (where a byte-order mark
    // would start the file, it is no part of its text).
    if (c.value.starts_with("\xef\xbb\xbf")) continue;
    Machine reading;
    reading.codeset = *c.codeset;
    reading.files.files = {{"values", c.value + "\n"}};
    EXPECT_EQ(reading.run({"values"}).output.substr(0, c.shown.size() + 1), c.shown + "\t");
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
  std::vector<std::string> values = {"1E-12",
                                     "1E-40",
                                     "0.001",
                                     "0.011",
                                     "4.99999952",
                                     "12.99999905",
                                     "13",
                                     "13.00000095",
                                     "1E39",
                                     "-1E-30",
                                     "5.86",
                                     "0.01",
                                     "13.0000001",
                                     "0.0100000001",
                                     "0.01234567890123456",
                                     "4.99999999999999999",
                                     "12.9999999999999999",
                                     "0.0100000000000000001",
                                     ".000000000010000012",
                                     "1.17549435e-38"};
  // Below the range, where the exact decimal is too long to write and its shortest form long.
  for (float w = std::numeric_limits<float>::denorm_min(); w < 0.01f; w *= 3.7f) {
    values.push_back(DecimalText::shortest(w));
  }
  // Stored values across the range, each with its longest exact expansion: the substitution,
  // the extended result and the stored speed at their longest.
  for (float w = 0.01f; w < 13; w = std::nextafter(w * 1.0173f, 13.0f)) {
    values.push_back(DecimalText::exact(w));
    values.push_back(DecimalText::shortest(w));
  }
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    std::istringstream lines(run({"--explain", value}).output);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

// How many bits the extended steps carry, as the explanation names them.
const std::string Significand = std::to_string(std::numeric_limits<long double>::digits);

// W in full in the substitution, the extended result, the stored speed, the speed shown, and
// the speed the typed decimal gives worked by hand where it shows otherwise.
TEST(CommandLine, ExplainsTheComputationStepByStep) {
  const Outcome result = run({"--explain", "5.86", "0.01"});
  EXPECT_EQ(result.output,
            "Value \"5.86\"\n"
            "  Number read       5.86\n"
            "  Stored as W       5.860000133514404296875 (single precision, exactly)\n"
            "  Range test        5 <= W < 13: case 2\n"
            "  Formula           S = 2.5 W + 7.5\n"
            "  With W            S = 2.5 x 5.860000133514404296875 + 7.5\n"
            "  Extended result   22.1500003337860107421875 (" +
                Significand +
                "-bit significand)\n"
                "  Stored speed      22.1499996185302734375 mph (single precision)\n"
                "  Shown             22.1 mph (##.#, halves rounded up)\n"
                "  Note              worked from the typed 5.86 exactly, the speed is 22.15,\n"
                "                    which would show as 22.2; the program works from the stored\n"
                "                    values\n"
                "  Source            SAE Paper #700897 (A.J. Korver et al.)\n"
                "\n"
                "Value \"0.01\"\n"
                "  Number read       0.01\n"
                "  Stored as W       0.00999999977648258209228515625 (single precision, exactly)\n"
                "  Range test        W < 0.01: below the range\n"
                "  Result            out of range (the model's range is 0.01 to 13 inches)\n"
                "  Note              worked from the typed 0.01 exactly, it is in the range, and\n"
                "                    the speed is 13.00402, which would show as 13.0; the program\n"
                "                    works from the stored values\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

// A formula as the explanation writes it ("S = (0.4 W + 13) + 0.2 W^2"), worked out for a W in
// long double: a sum of terms, a term the product of the factors written side by side, a
// factor a number, W, W^2 or a sum in parentheses.
class WrittenFormula {
 public:
  WrittenFormula(std::string_view text, long double w) : text_(text), w_(w) {}

  // The value of the right-hand side, or NaN where the text is no such formula.
  long double value() {
    if (!take("S =")) return std::nanl("");
    const long double value = sum();
    skipBlanks();
    return text_.empty() ? value : std::nanl("");
  }

 private:
  void skipBlanks() {
    while (text_.starts_with(' ')) text_.remove_prefix(1);
  }
  bool take(std::string_view word) {
    skipBlanks();
    if (!text_.starts_with(word)) return false;
    text_.remove_prefix(word.size());
    return true;
  }
  long double sum() {
    long double value = term();
    for (;;) {
      if (take("+")) {
        value += term();
      } else if (take("-")) {
        value -= term();
      } else {
        return value;
      }
    }
  }
  long double term() {
    long double value = factor();
    for (;;) {
      skipBlanks();
      if (text_.empty() || text_.find_first_of("+-)") == 0) return value;
      value *= factor();
    }
  }
  long double factor() {
    if (take("(")) {
      const long double inner = sum();
      return take(")") ? inner : std::nanl("");
    }
    if (take("W^2")) return w_ * w_;
    if (take("W")) return w_;
    const std::string rest(text_);
    char* end = nullptr;
    const long double number = std::strtold(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nanl("");
    text_.remove_prefix(static_cast<std::size_t>(end - rest.c_str()));
    return number;
  }

  std::string_view text_;
  long double w_;
};

// The text after a label of an explanation, on the label's own line.
std::string stepOf(const std::string& explanation, std::string_view label) {
  std::istringstream lines(explanation);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  " + std::string(label) + " ")) return line.substr(20);
  }
  return {};
}

// The formula the explanation names is the one the program worked: written out for the stored
// W, it gives the stored speed (to within the store's rounding), in every case.
TEST(CommandLine, TheExplainedFormulaIsTheOneThatGaveTheSpeed) {
  for (const std::string value : {"0.02", "2.5", "4.9", "5", "6", "12.9", "13"}) {
    SCOPED_TRACE(value);
    const std::string explanation = run({"--explain", value}).output;
    const long double w = std::strtof(value.c_str(), nullptr);
    const long double written = WrittenFormula(stepOf(explanation, "Formula"), w).value();
    const long double stored = std::strtold(stepOf(explanation, "Stored speed").c_str(), nullptr);
    ASSERT_GT(stored, 0) << explanation;
    EXPECT_NEAR(written, stored, stored * 1e-6) << explanation;
  }
}

// The note of an explanation as one sentence, its lines joined; empty when it has none.
std::string noteOf(const std::string& explanation) {
  const std::string label = "  Note              ";
  const std::string continued(label.size(), ' ');
  std::istringstream lines(explanation);
  std::string note;
  bool inNote = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(label)) {
      note = line.substr(label.size());
      inNote = true;
    } else if (inNote && line.starts_with(continued)) {
      note += " " + line.substr(continued.size());
    } else {
      inNote = false;
    }
  }
  return note;
}

// The typed decimals whose speed worked by hand shows otherwise than the program's (one
// two-decimal entry in sixteen, all in case 2 but for 0.01), and those where the typed number
// and the stored one fall on different sides of a limit.
TEST(CommandLine, TheNoteSaysWhereTheTypedDecimalWorkedByHandShowsOtherwise) {
  const std::string end = "; the program works from the stored values";
  const struct {
    std::string value;
    std::string note;
  } cases[] = {
      {"5.86", "worked from the typed 5.86 exactly, the speed is 22.15, which would show as 22.2"},
      {"10.22",
       "worked from the typed 10.22 exactly, the speed is 33.05, which would show as 33.1"},
      {"5.02", "worked from the typed 5.02 exactly, the speed is 20.05, which would show as 20.1"},
      {"8.78", "worked from the typed 8.78 exactly, the speed is 29.45, which would show as 29.5"},
      {"12.98",
       "worked from the typed 12.98 exactly, the speed is 39.95, which would show as 40.0"},
      // written otherwise, the same typed number
      {"586E-2",
       "worked from the typed 5.86 exactly, the speed is 22.15, which would show as 22.2"},
      {"+5.860 cm",
       "worked from the typed 5.86 exactly, the speed is 22.15, which would show as 22.2"},
      {"5.8600000000000000",
       "worked from the typed 5.86 exactly, the speed is 22.15, which would show as 22.2"},
      // stored below 0.01, so out of range; by hand in case 1
      {"0.01",
       "worked from the typed 0.01 exactly, it is in the range, and the speed is 13.00402, which "
       "would show as 13.0"},
      {"0.0100000001",
       "worked from the typed 0.0100000001 exactly, it is in the range, and the speed is "
       "13.004020000040400000002, which would show as 13.0"},
      // stored as 13, so case 3; by hand above the range
      {"13.0000001",
       "worked from the typed 13.0000001 exactly, it is above the range, with no speed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(noteOf(run({"--explain", c.value}).output), c.note + end);
  }
}

// Where the hand and the program agree on what is shown, or the program read no typed number
// (too many digits, none at all, not text), there is nothing to note.
TEST(CommandLine, NoNoteWhereTheTypedDecimalShowsTheSame) {
  for (const std::string value : {"5.1",
                                  "5.85",
                                  "5.87",
                                  "2.5",
                                  "1",
                                  "12",
                                  "13",
                                  "4.99999952",
                                  "12.99999905",
                                  "0.011",
                                  "&H5",
                                  "4.9999999",
                                  "12.9999999",
                                  "-5.86",
                                  "13.00000095",
                                  "1E-40",
                                  "1E39",
                                  "abc",
                                  "0.0123456789012345678",
                                  "5.86000000000000000000001"}) {
    SCOPED_TRACE(value);
    const Outcome result = run({"--explain", value});
    EXPECT_TRUE(result.output.starts_with("Value \"")) << result.output;
    EXPECT_EQ(noteOf(result.output), "");
  }
  EXPECT_EQ(noteOf(run({"--explain", std::string("5.86\0", 5)}).output), "");
}

// Each case and each failure says what decided it, on lines no wider than 80 columns.
TEST(CommandLine, EveryExplanationNamesItsDecisionWithinEightyColumns) {
  const struct {
    std::string value;
    std::vector<std::string> lines;
  } cases[] = {
      {"2.5",
       {"  Range test        0.01 <= W < 5: case 1",
        "  With W            S = (0.4 x 2.5 + 13) + 0.2 x 2.5^2",
        "  Stored speed      15.25 mph (single precision)\n"}},
      {"13",
       {"  Range test        W = 13: case 3",
        "  With W            S = (5183.333 - 762.308 x 13) + 28.205 x 13^2",
        "  Stored speed      39.9739990234375 mph"}},
      // W too long for the substitution on one line: its second term goes on the next
      {"0.010000001",
       {"  With W            S = (0.4 x 0.010000000707805156707763671875 + 13)\n"
        "                        + 0.2 x 0.010000000707805156707763671875^2\n"}},
      // an extended result too long for its line goes on the next, after what it is
      {"2.5",
       {"  Extended result   (" + Significand + "-bit significand, before the store):\n    15.25"}},
      {"13.01",
       {"  Range test        W > 13: above the range", "  Result            out of range"}},
      {"1E39",
       {"  Stored as W       none: beyond the largest single-precision value,",
        "  Result            too large (on the screen: run-time error 6)"}},
      {"1E-40", {"  Stored as W       about 1e-40 (single precision; exactly, 150 characters)"}},
      // a number typed but read as 0 says why
      {std::string(300, '7'),
       {"  Number read       0\n  Read as 0         it has more than 18 digits\n"}},
      {"5E+ x",
       {"  Number read       0\n  Read as 0         its exponent has no digits\n"
        "  Not read          \"x\" (not part of the number)\n"}},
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

// The first line stays the name and version alone, which scripts read; then the build and
// the licence.
TEST(CommandLine, VersionNamesTheBuildAndTheLicence) {
  const Outcome result = run({"--version"});
  EXPECT_EQ(result.status, CommandLine::Status::AllSpeeds);
  EXPECT_EQ(result.output, "wheelbase-speed " + std::string(CommandLine::Version) +
                               "\nBuilt for a test system with a test compiler 1.0"
                               ".\nCopyright the wheelbase-speed authors; MIT licence.\n");
  EXPECT_EQ(result.errors, "");
}

// The record on standard output, its status the self-test's; progress on standard error only
// where a person watches it, as one line rewritten in place and cleared before the record.
TEST(CommandLine, SelfTestWritesTheRecordAndShowsItsProgressOnlyOnATerminal) {
  for (const bool terminal : {false, true}) {
    SCOPED_TRACE(terminal ? "errors on a terminal" : "errors to a file");
    Machine machine;
    machine.errors.terminal = terminal;
    const Outcome result = machine.run({"--self-test"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.output.starts_with("wheelbase-speed " + std::string(CommandLine::Version) +
                                          ": validation of this copy\n"))
        << result.output;
    EXPECT_NE(result.output.find("\nRun:          2026-12-24 09:05:07 local time (UTC+01:00)\n"),
              std::string::npos);
    EXPECT_TRUE(result.output.ends_with("\nResult:       PASSED\n"));
    EXPECT_EQ(machine.output.flushed, result.output);
    if (!terminal) {
      EXPECT_EQ(result.errors, "");
      continue;
    }
    EXPECT_EQ(result.errors.find('\n'), std::string::npos);
    EXPECT_TRUE(result.errors.starts_with("\rwheelbase-speed: self-test, 1% of the values"))
        << result.errors;
    EXPECT_NE(result.errors.find("\rwheelbase-speed: self-test, 100% of the values"),
              std::string::npos);
    EXPECT_TRUE(result.errors.ends_with("\r" + std::string(48, ' ') + "\r"));
    EXPECT_EQ(machine.errors.flushed, result.errors);
  }
}

}  // namespace
}  // namespace wheelbase
