// The real binary with arguments: no terminal, only pipes, and no TERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

// The program in a new session without a controlling terminal, its three streams pipes.
class PipedProgram {
 public:
  // `outputClosed`: nobody reads standard output, from the start.
  explicit PipedProgram(std::vector<std::string> arguments, bool outputClosed = false) {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipes";
      return;
    }
    if (outputClosed) {
      close(out[0]);
      out[0] = -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    arguments.insert(arguments.begin(), WBS_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* environment[] = {nullptr};  // no TERM, no locale
    if (posix_spawn(&pid_, WBS_BINARY, &actions, &attributes, argv.data(), environment) != 0) {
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

TEST(CommandLineBinary, AHundredThousandValuesStreamThrough) {
  PipedProgram program({"-"});
  std::string values;
  std::string expected;
  for (int i = 0; i < 100'000; ++i) {
    const std::string value = std::to_string(5 + i % 8) + "." + std::to_string(i % 10);
    values += value + "\n";
    expected += value + "\t";
  }
  std::thread writer([&] {
    program.write(values);
    program.closeInput();
  });
  EXPECT_EQ(program.collect(), 0);
  writer.join();
  std::size_t lines = 0;
  for (const char c : program.output) lines += c == '\n';
  EXPECT_EQ(lines, 100'000u);
  EXPECT_EQ(program.output.substr(0, 18), "5.0\t20.0\n6.1\t22.8\n");
}

TEST(CommandLineBinary, AClosedOutputPipeIsReportedWithItsOwnStatus) {
  PipedProgram program({"12"}, true);
  EXPECT_EQ(program.finish(), 74);
  EXPECT_EQ(program.errors, "wheelbase-speed: cannot write standard output: Broken pipe\n");
}

TEST(CommandLineBinary, WithoutArgumentsOrATerminalTheRefusalNamesTheCommandLine) {
  PipedProgram program({});
  EXPECT_EQ(program.finish(), 1);
  EXPECT_NE(program.errors.find("wheelbase-speed VALUE..."), std::string::npos) << program.errors;
  EXPECT_EQ(program.output, "");
}

}  // namespace
}  // namespace wheelbase::testing
