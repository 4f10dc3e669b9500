// The real binary with arguments: no terminal, only pipes, and no TERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/shell_quoted.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

// How the program is started besides its arguments.
struct Start {
  bool outputClosed = false;             // nobody reads standard output, from the start
  const char* outputFile = nullptr;      // standard output goes there, not to a pipe
  std::vector<std::string> environment;  // none: no TERM, no locale
};

// The program in a new session without a controlling terminal, its three streams pipes.
class PipedProgram {
 public:
  explicit PipedProgram(std::vector<std::string> arguments, Start start = {}) {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipes";
      return;
    }
    if (start.outputClosed) {
      close(out[0]);
      out[0] = -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (start.outputFile != nullptr) {
      posix_spawn_file_actions_addopen(&actions, 1, start.outputFile, O_WRONLY, 0);
    } else {
      posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    arguments.insert(arguments.begin(), WBS_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (std::string& variable : start.environment) environment.push_back(variable.data());
    environment.push_back(nullptr);
    if (posix_spawn(&pid_, WBS_BINARY, &actions, &attributes, argv.data(), environment.data()) !=
        0) {
      ADD_FAILURE() << "cannot start the program";
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    output_ = out[0];
    errors_ = err[0];
  }
  ~PipedProgram() {
    closeInput();
    closeOutput();
    if (errors_ >= 0) close(errors_);
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(input_, bytes.data(), bytes.size());
      if (written <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  void closeInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  void closeOutput() {
    if (output_ >= 0) close(output_);
    output_ = -1;
  }
  // Reads standard output until it holds `text` at its end; false after the timeout.
  bool readUntil(std::string_view text, std::chrono::milliseconds timeout = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!output.ends_with(text)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{output_, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char bytes[65536];
      const ssize_t count = read(output_, bytes, sizeof bytes);
      if (count <= 0) return false;
      output.append(bytes, static_cast<std::size_t>(count));
    }
    return true;
  }
  // Closes the input, reads both outputs to their end and returns the exit status.
  int finish() {
    closeInput();
    return collect();
  }
  // Reads both outputs to their end and returns the exit status.
  int collect() {
    readToEnd(output_, output);
    readToEnd(errors_, errors);
    int raw = 0;
    waitpid(pid_, &raw, 0);
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return *status_;
  }

  std::string output;
  std::string errors;

 private:
  static void readToEnd(int fd, std::string& text) {
    if (fd < 0) return;
    char bytes[65536];
    ssize_t count;
    while ((count = read(fd, bytes, sizeof bytes)) > 0) {
      text.append(bytes, static_cast<std::size_t>(count));
    }
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  std::optional<int> status_;
};

TEST(CommandLineBinary, ValuesAsArgumentsNeedNoTerminalAndNoTerm) {
  PipedProgram program({"12", "99", "1E39", "-.5"});
  EXPECT_EQ(program.finish(), 1);
  EXPECT_EQ(program.output, "12\t37.5\n99\tout of range\n1E39\ttoo large\n-.5\tout of range\n");
  EXPECT_EQ(program.errors, "");
}

TEST(CommandLineBinary, StandardInputIsAnsweredLineByLineAsItArrives) {
  PipedProgram program({"-"});
  program.write("12\n");
  ASSERT_TRUE(program.readUntil("12\t37.5\n"));
  program.write("5\r\n");
  ASSERT_TRUE(program.readUntil("5\t20.0\n"));
  program.write("13");  // the last line needs no line end
  EXPECT_EQ(program.finish(), 0);
  EXPECT_EQ(program.output, "12\t37.5\n5\t20.0\n13\t40.0\n");
}

// After "--" a "-" is a value: the program answers it and ends without waiting for its input,
// which stays open; before "--" it is the input, read to its end first.
TEST(CommandLineBinary, ADashAfterTheEndOfTheOptionsIsAValueAndReadsNoInput) {
  PipedProgram alone({"--", "-"});
  ASSERT_TRUE(alone.readUntil("-\tnot a number\n"));
  EXPECT_EQ(alone.collect(), 1);
  EXPECT_EQ(alone.output, "-\tnot a number\n");

  PipedProgram both({"-", "--", "-"});
  both.write("5\n");
  ASSERT_TRUE(both.readUntil("5\t20.0\n"));
  EXPECT_EQ(both.finish(), 1);
  EXPECT_EQ(both.output, "5\t20.0\n-\tnot a number\n");
}

TEST(CommandLineBinary, AHundredThousandValuesStreamThrough) {
  PipedProgram program({"-"});
  std::vector<std::string> values;
  std::string input;
  for (int i = 0; i < 100'000; ++i) {
    values.push_back(std::to_string(5 + i % 8) + "." + std::to_string(i % 10));
    input += values.back() + "\n";
  }
  std::thread writer([&] {
    program.write(input);
    program.closeInput();
  });
  EXPECT_EQ(program.collect(), 0);
  writer.join();
  // Every value answered once, in the order given, the same value always alike.
  std::istringstream lines(program.output);
  std::map<std::string, std::string> answers;
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_LT(count, values.size()) << line;
    const std::string& value = values[count];
    ASSERT_EQ(line.substr(0, value.size() + 1), value + "\t") << "line " << count;
    const auto [known, added] = answers.emplace(value, line.substr(value.size() + 1));
    ASSERT_EQ(known->second, line.substr(value.size() + 1)) << value;
  }
  EXPECT_EQ(count, values.size());
  EXPECT_EQ(program.output.substr(0, 18), "5.0\t20.0\n6.1\t22.8\n");
}

// A reader that has what it wanted (`| head -1`, less quit early) is no failure: the program
// stops at once, without a word, with the status a closed pipe gives the standard tools.
TEST(CommandLineBinary, AReaderThatWentAwayEndsItQuietlyWithStatus141) {
  Start closed;
  closed.outputClosed = true;
  PipedProgram closedFromTheStart({"12"}, closed);
  EXPECT_EQ(closedFromTheStart.finish(), 141);
  EXPECT_EQ(closedFromTheStart.errors, "");

  PipedProgram head({"-"});
  head.write("12\n");
  ASSERT_TRUE(head.readUntil("12\t37.5\n"));
  head.closeOutput();
  head.write("5,1\n");
  EXPECT_EQ(head.finish(), 141);
  EXPECT_EQ(head.errors, "");
}

TEST(CommandLineBinary, AnyOtherFailedWriteIsReportedWithItsOwnStatus) {
  Start full;
  full.outputFile = "/dev/full";
  PipedProgram program({"12"}, full);
  EXPECT_EQ(program.finish(), 74);
  EXPECT_EQ(program.errors,
            "wheelbase-speed: cannot write standard output: No space left on device\n");
}

// Files as spreadsheets and shells write them: Excel's "CSV UTF-8" (a byte-order mark), Excel
// for Mac (CR alone), PowerShell 5's ">" (UTF-16 with its mark, CR LF).
TEST(CommandLineBinary, FilesInEveryEncodingAndLineEndGiveTheSameLines) {
  std::string utf16;
  for (const char c : std::string_view("\xff\xfe"
                                       "5.1\r\n12\r\n")) {
    utf16 += c;
    if (c != '\xff' && c != '\xfe') utf16 += '\0';
  }
  for (const std::string& file : {std::string("\xef\xbb\xbf"
                                              "5.1\r12\r"),
                                  utf16}) {
    SCOPED_TRACE(file);
    PipedProgram program({"-"});
    program.write(file);
    EXPECT_EQ(program.finish(), 0);
    EXPECT_EQ(program.output, "5.1\t20.3\n12\t37.5\n");
  }
}

// An argument that names a readable file is read as standard input would be; a folder, a
// device and a pipe without a writer are read as nothing or not at all, and never wait; after
// "--" a file's name is only a value.
TEST(CommandLineBinary, AnArgumentThatNamesAFileIsReadAsItsValues) {
  char folder[] = "/tmp/wbs files-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/crash 1.csv";
  const std::string pipe = std::string(folder) + "/pipe";
  std::ofstream(file, std::ios::binary) << std::string(
      "\xff\xfe"
      "5\0\r\0\n\0x\0",
      10);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    int status;
  } cases[] = {
      {{file, "12"}, "5\t20.0\nx\tnot a number\n12\t37.5\n", 1},
      {{"--", file}, file + "\tnot a number\n", 1},
      {{folder}, std::string(folder) + "\tnot a number\n", 1},
      {{"/dev/null"}, "/dev/null\tnot a number\n", 1},
      {{pipe}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    PipedProgram program(c.arguments);
    ASSERT_TRUE(program.readUntil(c.output));
    EXPECT_EQ(program.collect(), c.status);
    EXPECT_EQ(program.output, c.output);
  }
  std::remove(file.c_str());
  std::remove(pipe.c_str());
  rmdir(folder);
}

// What a value would do to a terminal is escaped; what is a character in the locale's
// encoding is not.
TEST(CommandLineBinary, ValuesAreEscapedForTheLocale) {
  const std::string value =
      "5\xc3\xa9\x9d"
      "2;TITLE\x9c\xc2\x9b"
      "2J";
  const struct {
    std::vector<std::string> environment;
    std::string shown;
  } locales[] = {
      {{}, "5\\xC3\\xA9\\x9D2;TITLE\\x9C\\xC2\\x9B2J"},
      {{"LC_ALL=C.UTF-8"}, "5\xc3\xa9\\x9D2;TITLE\\x9C\\u009B2J"},
  };
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.shown);
    Start start;
    start.environment = locale.environment;
    PipedProgram program({value}, start);
    EXPECT_EQ(program.finish(), 0);
    EXPECT_EQ(program.output, locale.shown + "\t20.0\n");
    EXPECT_NE(program.errors.find("read as 5;"), std::string::npos) << program.errors;
    for (const std::string_view control : {"\x9d", "\x9c", "\xc2\x9b"}) {
      EXPECT_EQ(program.errors.find(control), std::string::npos) << program.errors;
    }
  }
}

// The first line a shell command writes, without its end.
std::string firstLineOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  char line[4096] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  std::string text = read ? line : "";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Into a file, the record alone: no line of progress where nobody watches; the time of the
// run in the time zone the environment gives; the program file's hash as sha256sum gives it,
// and the system as uname names it.
TEST(CommandLineBinary, SelfTestWritesItsRecordAndNothingElseWithoutATerminal) {
  PipedProgram program({"--self-test"}, {.environment = {"TZ=IST-5:30"}});
  EXPECT_EQ(program.finish(), 0);
  EXPECT_EQ(program.errors, "");
  EXPECT_TRUE(program.output.starts_with("wheelbase-speed ")) << program.output;
  EXPECT_TRUE(program.output.ends_with("\nResult:       PASSED\n")) << program.output;
  EXPECT_TRUE(std::regex_search(
      program.output, std::regex("\nRun: +[0-9]{4}-[0-9]{2}-[0-9]{2} "
                                 "[0-9]{2}:[0-9]{2}:[0-9]{2} local time \\(UTC\\+05:30\\)\n")))
      << program.output;
  EXPECT_NE(program.output.find("computed c58a99e0ec609806  passed\n"), std::string::npos);
  const std::string hash = firstLineOf("sha256sum < " + shellQuoted(WBS_BINARY));
  EXPECT_NE(program.output.find("\nSHA-256:      " + hash.substr(0, 64) + "\n"), std::string::npos)
      << program.output;
  EXPECT_NE(program.output.find("\nSystem:       " + firstLineOf("uname -srm") + "\n"),
            std::string::npos)
      << program.output;
}

// The platform says what the program was built for and with; the first line stays the name
// and version alone.
TEST(CommandLineBinary, VersionNamesTheSystemAndTheCompilerOfTheBuild) {
  PipedProgram program({"--version"});
  EXPECT_EQ(program.finish(), 0);
  EXPECT_TRUE(std::regex_search(program.output,
                                std::regex("^wheelbase-speed [0-9]+\\.[0-9]+\\.[0-9]+\n"
                                           "Built for Linux[ A-Z0-9a-z-]* with (GCC|Clang) [0-9]")))
      << program.output;
}

TEST(CommandLineBinary, WithoutArgumentsOrATerminalTheRefusalNamesTheCommandLine) {
  PipedProgram program({});
  EXPECT_EQ(program.finish(), 1);
  EXPECT_NE(program.errors.find("wheelbase-speed VALUE..."), std::string::npos) << program.errors;
  EXPECT_EQ(program.output, "");
  std::istringstream lines(program.errors);
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

}  // namespace
}  // namespace wheelbase::testing
