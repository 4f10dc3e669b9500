#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "cli/explanation.h"

namespace wheelbase {
namespace {

class StringOutput final : public TextOutput {
 public:
  void write(std::string_view text) override {
    if (failure) throw StreamFailure(*failure);
    text_ += text;
  }
  void flush() override { flushed = text_; }
  std::string text() const { return text_; }

  std::optional<std::string> failure;  // every write fails with this
  std::string flushed;                 // what had reached the stream at the last flush

 private:
  std::string text_;
};

class ListInput final : public LineInput {
 public:
  explicit ListInput(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}
  std::optional<std::string> nextLine() override {
    if (lines_.empty()) return std::nullopt;
    std::string line = lines_.front();
    lines_.pop_front();
    return line;
  }

 private:
  std::deque<std::string> lines_;
};

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

Outcome run(std::vector<std::string> arguments, std::vector<std::string> lines = {}) {
  StringOutput output;
  StringOutput errors;
  ListInput input(std::move(lines));
  std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const int status = CommandLine(output, errors, input).run(views);
  EXPECT_EQ(output.flushed, output.text()) << "output left in the buffer";
  return {status, output.text(), errors.text()};
}

// Each kind of result and each form of number, as the entry reads it.
const struct ValueCase {
  std::string value;
  const char* result;
} Values[] = {
    {"12", "37.5"},
    {"5.1", "20.3"},
    {"0.011", "13.0"},
    {"13", "40.0"},
    {"12abc", "37.5"},
    {"&H5", "20.0"},
    {"9.9E-1", "13.6"},
    {"0.01", "out of range"},
    {"13.01", "out of range"},
    {"99", "out of range"},  // the screen's help code is just a value above 13 here
    {"-5", "out of range"},
    {"", "out of range"},
    {"123456789012345678", "out of range"},   // 18 digits: read, above 13
    {"1234567890123456789", "out of range"},  // 19 digits: read as 0
    {std::string(254, ' ') + "12", "13.6"},   // only the first 255 characters count: "1"
    {"1E39", "too large"},
    {"5\t\r\x1b", "20.0"},
};

std::string expectedLines() {
  std::string lines;
  for (const ValueCase& c : Values) {
    std::string shown = c.value == "5\t\r\x1b" ? "5\\t\\r\\x1B" : c.value;
    lines += shown + "\t" + c.result + "\n";
  }
  return lines;
}

TEST(CommandLine, OneLinePerValueWithTheResultTheScreenWouldGive) {
  std::vector<std::string> arguments;
  for (const ValueCase& c : Values) arguments.push_back(c.value);
  const Outcome result = run(arguments);
  EXPECT_EQ(result.output, expectedLines());
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
}

TEST(CommandLine, ValuesFromStandardInputGiveTheSameLines) {
  std::vector<std::string> lines;
  for (const ValueCase& c : Values) lines.push_back(c.value);
  const Outcome result = run({"-"}, lines);
  EXPECT_EQ(result.output, expectedLines());
  EXPECT_EQ(result.status, CommandLine::Status::SomeWithout);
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
      {{"--", "-5", "--help"}, 1, "-5\tout of range\n--help\tout of range\n", ""},
      {{"-.5"}, 1, "-.5\tout of range\n", ""},
      {{"-7"}, 1, "-7\tout of range\n", ""},
      {{"--bogus", "5"}, 2, "", "wheelbase-speed: unknown option '--bogus'" + see},
      {{"5", "-x"}, 2, "", "wheelbase-speed: unknown option '-x'" + see},
      {{"--explain"}, 2, "", "wheelbase-speed: no value given" + see},
      {{"5", "--keycodes"}, 2, "", "wheelbase-speed: --keycodes takes no other argument" + see},
      {{"--", "--keycodes"}, 1, "--keycodes\tout of range\n", ""},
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

TEST(CommandLine, OnlyKeycodesAloneAsksForTheViewer) {
  using Arguments = std::vector<std::string_view>;
  EXPECT_TRUE(CommandLine::asksForKeyCodes(Arguments{"--keycodes"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--keycodes", "5"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--", "--keycodes"}));
  EXPECT_FALSE(CommandLine::asksForKeyCodes(Arguments{"--keycode"}));
}

TEST(CommandLine, AWriteErrorEndsWithAMessageAndItsOwnStatus) {
  StringOutput output;
  output.failure = "cannot write standard output: Broken pipe";
  StringOutput errors;
  ListInput input({});
  const std::string_view arguments[] = {"12"};
  EXPECT_EQ(CommandLine(output, errors, input).run(arguments), CommandLine::Status::StreamFailed);
  EXPECT_EQ(errors.text(), "wheelbase-speed: cannot write standard output: Broken pipe\n");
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string text = Explanation::of(c.value, LineEstimate::of(c.value));
    for (const std::string& expected : c.lines) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace wheelbase
