// What a user of a full-screen terminal program feels, measured on the real binary in a
// pseudo-terminal of 80 by 25: idle CPU, bytes on the wire, start-up, key echo and its system
// calls, memory; and the command line's speed on a file of values and on one value.
//   wheelbase_bench PROGRAM MINIMAL_TITLE MINIMAL_SPEEDS MINIMAL_SPEED_LINE MINIMAL_READER
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/least_bytes_model.h"
#include "tests/support/pty_session.h"

namespace {

using namespace std::chrono_literals;
using wheelbase::bench::LeastBytesModel;
using wheelbase::bench::TerminalPicture;
using wheelbase::testing::PtySession;
using wheelbase::testing::VtermScreen;
using Clock = std::chrono::steady_clock;

std::string programPath;
std::string minimalPath;
std::string minimalSpeedsPath;
std::string minimalSpeedLinePath;
std::string minimalReaderPath;

PtySession::Options options(const std::string& binary) {
  PtySession::Options o;
  o.binary = binary;
  o.wrapper = std::vector<std::string>{};  // the program itself, whatever the environment says
  return o;
}

bool startsWith(const std::string& text, std::string_view prefix) {
  return text.rfind(prefix, 0) == 0;
}
bool titleShown(const VtermScreen& s) {
  return startsWith(s.row(12), "              Wheelbase Reduction (in inches)(99 for help)? ") &&
         s.cursorVisible() && s.cursorColumn() == 61;
}
bool rowHas(const VtermScreen& s, int row, std::string_view text) {
  return s.row(row).find(text) != std::string::npos;
}

// CPU time the process has used, from its own accounting in the kernel.
std::chrono::nanoseconds cpuTime(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long onCpu = 0;
  if (schedstat >> onCpu) return std::chrono::nanoseconds(onCpu);
  return std::chrono::nanoseconds(0);
}

struct Row {
  std::string figure;
  std::string value;
  std::string goal;
  bool met;
};
std::vector<Row> table;

void report(std::string figure, std::string value, std::string goal, bool met) {
  table.push_back({std::move(figure), std::move(value), std::move(goal), met});
}

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The waits a user leaves the program in.
struct Wait {
  const char* name;
  std::string keys;
  std::function<bool(const VtermScreen&)> reached;
};
const std::vector<Wait> Waits = {
    {"numeric entry", "", titleShown},
    {"help screen", "99\r",
     [](const VtermScreen& s) { return rowHas(s, 23, "-Press any key to continue-"); }},
    {"out-of-range screen", "0\r",
     [](const VtermScreen& s) { return rowHas(s, 20, "Press any key to continue"); }},
    {"yes/no question", "5\r",
     [](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to read"); }},
};

void idleFigures() {
  std::vector<std::unique_ptr<PtySession>> sessions;
  for (const Wait& wait : Waits) {
    sessions.push_back(std::make_unique<PtySession>(options(programPath)));
    sessions.back()->waitFor(titleShown);
    sessions.back()->send(wait.keys);
    sessions.back()->waitFor(wait.reached);
    sessions.back()->drain(200ms);
  }
  std::vector<std::chrono::nanoseconds> cpuBefore;
  std::vector<std::size_t> bytesBefore;
  for (auto& session : sessions) {
    cpuBefore.push_back(cpuTime(session->programPid()));
    bytesBefore.push_back(session->bytesReceived());
  }
  const auto until = Clock::now() + 10s;
  while (Clock::now() < until) {
    for (auto& session : sessions) session->drain(5ms);
  }
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const double cpuMs =
        std::chrono::duration<double, std::milli>(cpuTime(sessions[i]->programPid()) - cpuBefore[i])
            .count();
    report(std::string("idle CPU, ") + Waits[i].name, format("%.3f ms in 10 s", cpuMs), "< 10 ms",
           cpuMs < 10);
    const std::size_t bytes = sessions[i]->bytesReceived() - bytesBefore[i];
    report(std::string("bytes sent while idle, ") + Waits[i].name, std::to_string(bytes), "0",
           bytes == 0);
  }

  // The farewell pause lasts 5 s: measured over 4 s of it.
  PtySession session(options(programPath));
  session.waitFor(titleShown);
  session.send("5\rnn");
  session.waitFor([](const VtermScreen& s) { return rowHas(s, 21, "Jo Tallmer"); });
  session.drain(200ms);
  const auto cpu = cpuTime(session.programPid());
  const std::size_t bytes = session.bytesReceived();
  session.drain(4s);
  const double cpuMs =
      std::chrono::duration<double, std::milli>(cpuTime(session.programPid()) - cpu).count();
  report("idle CPU, farewell pause", format("%.3f ms in 4 s", cpuMs), "< 4 ms", cpuMs < 4);
  report("bytes sent while idle, farewell pause", std::to_string(session.bytesReceived() - bytes),
         "0", session.bytesReceived() == bytes);
}

TerminalPicture picture(const VtermScreen& s) {
  TerminalPicture shown;
  for (int r = 1; r <= s.rows(); ++r) {
    auto& row = shown.cells.emplace_back();
    for (int c = 1; c <= s.columns(); ++c) row.push_back(s.cell(r, c));
  }
  shown.cursorRow = s.cursorRow();
  shown.cursorColumn = s.cursorColumn();
  return shown;
}

// The bytes of one screen change against the fewest that draw it; the first drawing of a run
// also puts the terminal's modes right.
void screenFigure(PtySession& session, const char* name, std::string_view keys,
                  const std::function<bool(const VtermScreen&)>& complete, double goal = 1.5) {
  const TerminalPicture before = picture(session.screen());
  const std::size_t bytes = session.bytesReceived();
  session.send(keys);
  session.waitFor(complete);
  session.drain(150ms);
  const std::size_t sent = session.bytesReceived() - bytes;
  std::size_t limit = LeastBytesModel::bytes(before, picture(session.screen()));
  if (bytes == 0) limit += LeastBytesModel::ModeReset;
  const double ratio = limit == 0 ? 0 : static_cast<double>(sent) / static_cast<double>(limit);
  report(std::string("bytes per screen change, ") + name,
         std::to_string(sent) + " / " + std::to_string(limit) + " = " + format("%.2f", ratio),
         format("<= %.3g", goal), ratio <= goal);
}

// Whether a row of the screen holds the text.
bool anyRowHas(const VtermScreen& s, std::string_view text) {
  for (int row = 1; row <= s.rows(); ++row) {
    if (rowHas(s, row, text)) return true;
  }
  return false;
}

// Keys typed one at a time at the title's entry, each echo a screen change of its own: their
// bytes against the sum of the fewest that draw each.
void typedFigure(const char* name, std::string_view keys) {
  PtySession session(options(programPath));
  session.waitFor(titleShown);
  std::size_t sent = 0;
  std::size_t limit = 0;
  for (const char key : keys) {
    const TerminalPicture before = picture(session.screen());
    const std::size_t bytes = session.bytesReceived();
    session.send(std::string_view(&key, 1));
    session.waitFor(
        [&](const VtermScreen& s) {
          return s.cursorRow() != before.cursorRow || s.cursorColumn() != before.cursorColumn;
        },
        1s);
    session.drain(2ms);
    sent += session.bytesReceived() - bytes;
    limit += LeastBytesModel::bytes(before, picture(session.screen()));
  }
  const double ratio = limit == 0 ? 0 : static_cast<double>(sent) / static_cast<double>(limit);
  report(std::string("bytes per typed key, ") + name,
         std::to_string(sent) + " / " + std::to_string(limit) + " = " + format("%.2f", ratio),
         "<= 1.25", ratio <= 1.25);
}

void screenFigures() {
  {
    PtySession session(options(programPath));
    screenFigure(session, "title", "", titleShown);
    session.send("99");
    session.waitFor([](const VtermScreen& s) { return s.cursorColumn() == 63; });
    screenFigure(session, "help", "\r",
                 [](const VtermScreen& s) { return rowHas(s, 23, "-Press any key"); });
    screenFigure(session, "help to title", "x", titleShown);
    session.send("5.1");
    session.waitFor([](const VtermScreen& s) { return s.cursorColumn() == 64; });
    screenFigure(session, "result", "\r",
                 [](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to read"); });
    screenFigure(session, "accuracy statement", "y",
                 [](const VtermScreen& s) { return rowHas(s, 21, "PRESS ANY KEY TO CONTINUE"); });
    screenFigure(session, "statement to run again", "x",
                 [](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to run"); });
    screenFigure(session, "statement's run again to title", "y", titleShown);
    session.send("5.1\r");
    session.waitFor([](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to read"); });
    screenFigure(session, "result to run again", "n",
                 [](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to run"); });
    screenFigure(session, "result's run again to title", "y", titleShown);
    session.send("5.1\r");
    session.waitFor([](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to read"); });
    session.send("n");
    session.waitFor([](const VtermScreen& s) { return rowHas(s, 22, "Do you wish to run"); });
    screenFigure(session, "farewell", "n",
                 [](const VtermScreen& s) { return rowHas(s, 21, "Jo Tallmer"); });
    session.waitExit(10s);
    const double peakKiB = static_cast<double>(session.usage().ru_maxrss);
    report("peak memory (maximum resident set)", format("%.0f KiB", peakKiB), "< 4096 KiB",
           peakKiB < 4096);
  }
  {
    PtySession session(options(programPath));
    session.waitFor(titleShown);
    session.send("0");
    session.waitFor([](const VtermScreen& s) { return s.cursorColumn() == 62; });
    screenFigure(session, "out of range", "\r",
                 [](const VtermScreen& s) { return rowHas(s, 20, "Press any key"); });
  }
  {
    // The longest entry, a value and the letters after it that are not part of it, fills four
    // rows: the result and the questions come lower, and the title comes back over them.
    PtySession session(options(programPath));
    session.waitFor(titleShown);
    session.send("5.1" + std::string(252, 'x'));
    session.waitFor(
        [](const VtermScreen& s) { return s.cursorRow() == 15 && s.cursorColumn() == 76; });
    session.send("\r");
    session.waitFor([](const VtermScreen& s) { return anyRowHas(s, "Do you wish to read"); });
    session.send("n");
    session.waitFor([](const VtermScreen& s) { return anyRowHas(s, "Do you wish to run"); });
    screenFigure(session, "result's run again to title after a 255-character entry", "y",
                 titleShown);
  }
  {
    // Twelve cursor-downs take the entry to row 24, and the x after them scroll the rows three
    // times, all sent at once as a paste.
    PtySession session(options(programPath));
    session.waitFor(titleShown);
    screenFigure(
        session, "entry scrolled by cursor-downs and x, sent at once",
        std::string(12, '\x1f') + std::string(243, 'x'),
        [](const VtermScreen& s) {
          return s.cursorRow() == 24 && s.cursorColumn() == 64 &&
                 s.row(24).substr(0, 64) == std::string(63, 'x') + " ";
        },
        1.25);
  }
  // The same keys typed one at a time; tabs past the end of row 24 scroll the rows too.
  typedFigure("entry scrolled by cursor-downs and x",
              std::string(12, '\x1f') + std::string(243, 'x'));
  typedFigure("entry scrolled by tabs", "5" + std::string(254, '\t'));
}

// The bench and every program it starts held on the processor it runs on, for figures of a
// few milliseconds that a move to another processor, or its cold caches, would swamp; the
// processors it had are given back at the end.
class PinnedToOneProcessor {
 public:
  PinnedToOneProcessor() {
    held_ = sched_getaffinity(0, sizeof previous_, &previous_) == 0;
    const int processor = sched_getcpu();
    if (!held_ || processor < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    held_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~PinnedToOneProcessor() {
    if (held_) sched_setaffinity(0, sizeof previous_, &previous_);
  }
  PinnedToOneProcessor(const PinnedToOneProcessor&) = delete;
  PinnedToOneProcessor& operator=(const PinnedToOneProcessor&) = delete;

 private:
  cpu_set_t previous_{};
  bool held_ = false;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double secondsToTitle(const std::string& binary) {
  const auto start = Clock::now();
  PtySession session(options(binary));
  session.waitFor([](const VtermScreen& s) {
    return titleShown(s) && rowHas(s, 5, "Motorcycle Speed Estimation");
  });
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void startUpFigure() {
  const PinnedToOneProcessor pinned;
  std::vector<double> ratios;
  std::vector<double> ours;
  for (int pair = 0; pair < 31; ++pair) {
    const double program = secondsToTitle(programPath);
    const double minimal = secondsToTitle(minimalPath);
    ratios.push_back(program / minimal);
    ours.push_back(program);
  }
  const double ratio = median(ratios);
  report("start-up to the complete title, against a minimal C program",
         format("%.2f times", ratio) + format(" (%.2f ms)", median(ours) * 1000), "<= 1.1 times",
         ratio <= 1.1);
}

// The entry's `key`th key, a digit and Backspace in turn, typed and its echo awaited.
void typeEchoed(PtySession& session, int key) {
  const bool digit = key % 2 == 0;
  session.send(digit ? "7" : "\x7f");
  session.waitFor([&](const VtermScreen& s) {
    return s.cell(12, 61) == (digit ? U'7' : U' ') && s.cursorColumn() == (digit ? 62 : 61);
  });
}

// A paste of 1 MiB into the entry, a character and a Backspace in turn so that the entry
// takes every key, against a program that only reads the same bytes in raw mode: the CPU each
// uses from the paste's first byte to its last read, the median ratio of 5 pairs.
void pasteFigure() {
  constexpr std::size_t Bytes = 1 << 20;
  std::string paste;
  for (std::size_t at = 0; at < Bytes; at += 2) paste += "x\x7f";
  const auto milliseconds = [](std::chrono::nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
  };
  std::vector<double> ratios;
  std::vector<double> ours;
  std::vector<double> reader;
  for (int pair = 0; pair < 5; ++pair) {
    PtySession session(options(programPath));
    session.waitFor(titleShown);
    const auto before = cpuTime(session.programPid());
    session.send(paste + "7");  // the last key's echo says every key before it was taken
    session.waitFor([](const VtermScreen& s) { return s.cell(12, 61) == U'7'; }, 30s);
    ours.push_back(milliseconds(cpuTime(session.programPid()) - before));

    PtySession::Options o = options(minimalReaderPath);
    o.arguments = {std::to_string(Bytes)};
    PtySession raw(o);
    raw.waitFor([](const VtermScreen& s) { return rowHas(s, 1, "ready"); });
    const auto rawBefore = cpuTime(raw.programPid());
    raw.send(paste);
    raw.waitFor([](const VtermScreen& s) { return rowHas(s, 1, "done"); }, 30s);
    reader.push_back(milliseconds(cpuTime(raw.programPid()) - rawBefore));
    ratios.push_back(reader.back() > 0 ? ours.back() / reader.back() : 0);
  }
  const double ratio = median(ratios);
  report("CPU for a 1 MiB paste into the entry, against a raw-mode reader",
         format("%.1f ms", median(ours)) + format(", reader %.1f ms", median(reader)) +
             format(": %.2f times", ratio),
         "<= 3 times", ratio > 0 && ratio <= 3);
}

void echoFigure() {
  PtySession session(options(programPath));
  session.waitFor(titleShown);
  std::vector<double> latencies;
  for (int key = 0; key < 1000; ++key) {
    const auto start = Clock::now();
    typeEchoed(session, key);
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(latencies.begin(), latencies.end());
  const double p50 = latencies[latencies.size() / 2];
  const double p99 = latencies[latencies.size() * 99 / 100];
  report("key echo latency, median of 1000 keys", format("%.3f ms", p50), "< 1 ms", p50 < 1);
  report("key echo latency, 99th percentile", format("%.3f ms", p99), "< 5 ms", p99 < 5);
}

// The system calls of a whole run that types `keys` keys on the title and then closes the
// terminal, as strace counts them; nothing when strace did not run.
std::optional<long> systemCallsOfARun(int keys) {
  const std::filesystem::path summary =
      std::filesystem::temp_directory_path() /
      ("wheelbase-bench-calls-" + std::to_string(getpid()) + ".txt");
  PtySession::Options o = options(programPath);
  o.wrapper = std::vector<std::string>{"strace", "-f", "-c", "-o", summary.string()};
  {
    PtySession session(o);
    if (!session.waitFor(titleShown)) return std::nullopt;
    for (int key = 0; key < keys; ++key) typeEchoed(session, key);
    session.closeTerminal();
    session.waitExitWithoutReading(10s);
  }
  // The table's last row: "100.00 SECONDS USECS/CALL CALLS [ERRORS] total".
  std::ifstream file(summary);
  std::optional<long> calls;
  for (std::string line; std::getline(file, line);) {
    if (line.size() < 5 || line.compare(line.size() - 5, 5, "total") != 0) continue;
    long percent = 0;
    double seconds = 0;
    long perCall = 0;
    long count = 0;
    if (std::sscanf(line.c_str(), "%ld.%*d %lf %ld %ld", &percent, &seconds, &perCall, &count) ==
        4) {
      calls = count;
    }
  }
  std::filesystem::remove(summary);
  return calls;
}

// What one key of the entry costs in system calls, from its arrival to its echo: a run with
// keys less a run without, divided by the keys. The least is a read and a write, and a wait
// that serves the signals.
void keySystemCallsFigure() {
  constexpr int Keys = 200;
  const std::optional<long> without = systemCallsOfARun(0);
  const std::optional<long> with = systemCallsOfARun(Keys);
  if (!without || !with) {
    report("system calls per key echoed", "strace did not run", "<= 3", false);
    return;
  }
  const double perKey = static_cast<double>(*with - *without) / Keys;
  report("system calls per key echoed", format("%.2f", perKey), "<= 3", perKey <= 3);
}

// A file of values as a spreadsheet column holds them: plain decimals with one to four
// places, from 0 to 15.9999, so that most give a speed and some are out of range. The same
// every run.
std::filesystem::path valuesFile(std::size_t count) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("wheelbase-bench-values-" + std::to_string(getpid()) + ".txt");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::uint64_t state = 0x2545F4914F6CDD1D;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto draw = static_cast<unsigned>(state >> 33);
    const unsigned places = 1 + draw % 4;
    unsigned scale = 1;
    for (unsigned p = 0; p < places; ++p) scale *= 10;
    const unsigned scaled = (draw >> 2) % (16 * scale);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%u.%0*u\n", scaled / scale,
                                     static_cast<int>(places), scaled % scale);
    file.write(line, length);
  }
  return path;
}

// Runs a program on the file as standard input and its output into `output`; its time in
// seconds, or nothing when it could not be run.
std::optional<double> secondsOn(const std::string& binary,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& input,
                                const std::filesystem::path& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return std::nullopt;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool sameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// `wheelbase-speed -` against a C program that writes the same lines with the least work; the
// two outputs must be the same, byte for byte, or the limit means nothing.
void commandLineFigure() {
  constexpr std::size_t Values = 2'000'000;
  const char* const figure = "command line, values per second against a minimal C program";
  const std::filesystem::path input = valuesFile(Values);
  const std::filesystem::path ours = input.string() + ".ours";
  const std::filesystem::path limit = input.string() + ".limit";
  const bool ran =
      secondsOn(programPath, {"-"}, input, ours) && secondsOn(minimalSpeedsPath, {}, input, limit);
  const bool same = ran && sameContents(ours, limit);
  // Timed with the output thrown away, so that only the programs' own work counts.
  std::vector<double> ratios;
  std::vector<double> oursSeconds;
  std::vector<double> limitSeconds;
  for (int pair = 0; same && pair < 9; ++pair) {
    const std::optional<double> program = secondsOn(programPath, {"-"}, input, "/dev/null");
    const std::optional<double> minimal = secondsOn(minimalSpeedsPath, {}, input, "/dev/null");
    if (!program || !minimal) break;
    ratios.push_back(*program / *minimal);
    oursSeconds.push_back(*program);
    limitSeconds.push_back(*minimal);
  }
  for (const auto& path : {input, ours, limit}) std::filesystem::remove(path);
  if (!same || ratios.empty()) {
    report(figure, ran && !same ? "the outputs differ" : "a program did not run to its end",
           "<= 1.5 times", false);
    return;
  }
  const double ratio = median(ratios);
  const auto perSecond = [](double seconds) { return static_cast<double>(Values) / seconds / 1e6; };
  report(figure,
         format("%.1f M/s", perSecond(median(oursSeconds))) +
             format(", C %.1f M/s", perSecond(median(limitSeconds))) +
             format(": %.2f times", ratio),
         "<= 1.5 times", ratio <= 1.5);
}

// `wheelbase-speed 5.1`, one value's line from start to end, against a C program that writes
// the same line and nothing else: what the command line costs beyond starting a process.
void commandLineStartFigure() {
  const char* const figure = "command line, one value (wheelbase-speed 5.1), against a C program";
  const std::filesystem::path ours =
      std::filesystem::temp_directory_path() / ("wheelbase-bench-line-" + std::to_string(getpid()));
  const std::filesystem::path limit = ours.string() + ".limit";
  const bool ran = secondsOn(programPath, {"5.1"}, "/dev/null", ours) &&
                   secondsOn(minimalSpeedLinePath, {}, "/dev/null", limit);
  const bool same = ran && sameContents(ours, limit);
  for (const auto& path : {ours, limit}) std::filesystem::remove(path);
  const PinnedToOneProcessor pinned;
  std::vector<double> ratios;
  std::vector<double> oursSeconds;
  for (int pair = 0; same && pair < 201; ++pair) {
    const std::optional<double> program = secondsOn(programPath, {"5.1"}, "/dev/null", "/dev/null");
    const std::optional<double> minimal =
        secondsOn(minimalSpeedLinePath, {}, "/dev/null", "/dev/null");
    if (!program || !minimal) break;
    ratios.push_back(*program / *minimal);
    oursSeconds.push_back(*program);
  }
  if (!same || ratios.empty()) {
    report(figure, ran && !same ? "the outputs differ" : "a program did not run to its end",
           "<= 1.1 times", false);
    return;
  }
  const double ratio = median(ratios);
  report(figure, format("%.2f times", ratio) + format(" (%.3f ms)", median(oursSeconds) * 1000),
         "<= 1.1 times", ratio <= 1.1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(
        stderr,
        "usage: %s PROGRAM MINIMAL_TITLE MINIMAL_SPEEDS MINIMAL_SPEED_LINE MINIMAL_READER\n",
        argv[0]);
    return 2;
  }
  programPath = argv[1];
  minimalPath = argv[2];
  minimalSpeedsPath = argv[3];
  minimalSpeedLinePath = argv[4];
  minimalReaderPath = argv[5];
  commandLineFigure();
  commandLineStartFigure();
  screenFigures();
  startUpFigure();
  pasteFigure();
  echoFigure();
  keySystemCallsFigure();
  idleFigures();

  std::size_t width = 0;
  for (const Row& row : table) width = std::max(width, row.figure.size());
  std::printf("%-*s  %-28s  %-12s  %s\n", static_cast<int>(width), "figure", "measured", "goal",
              "met");
  for (const Row& row : table) {
    std::printf("%-*s  %-28s  %-12s  %s\n", static_cast<int>(width), row.figure.c_str(),
                row.value.c_str(), row.goal.c_str(), row.met ? "yes" : "NO");
  }
  // A missed goal fails the run, so that a figure that slips stops whoever ran it.
  const auto missed =
      std::count_if(table.begin(), table.end(), [](const Row& row) { return !row.met; });
  if (missed == 0) return 0;
  std::printf("%td of %zu goals missed\n", missed, table.size());
  return 1;
}
