// The POSIX session on pipes in place of a terminal: what its waits read and leave, and how
// signals and a terminal that goes away end the run.
#include "platform/posix/posix_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "screen/clock.h"
#include "screen/text_screen.h"

namespace wheelbase {
namespace {

using namespace std::chrono_literals;

std::chrono::microseconds cpuUsed() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

class PosixSessionTest : public ::testing::Test {
 protected:
  PosixSessionTest() {
    if (pipe(input) != 0 || pipe(output) != 0) ADD_FAILURE() << "no pipes";
  }
  ~PosixSessionTest() override {
    for (const int fd : {input[0], input[1], output[0], output[1]}) close(fd);
  }
  PosixSession session() {
    return PosixSession(input[0], output[1], InputCodeset{}, glyphs, {24, 80}, buffer);
  }
  void type(std::string_view bytes) {
    ASSERT_EQ(write(input[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What is still in the terminal, unread.
  int unread() const {
    int count = 0;
    ioctl(input[0], FIONREAD, &count);
    return count;
  }
  template <typename Action>
  static std::optional<RunInterrupted> interruption(Action action) {
    try {
      action();
    } catch (const RunInterrupted& interrupted) {
      return interrupted;
    }
    return std::nullopt;
  }

  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  GlyphTable glyphs{true};
  std::string buffer;
};

TEST_F(PosixSessionTest, AWaitForAKeyReadsItAndAPauseLeavesKeysInTheTerminal) {
  PosixSession terminal = session();
  type("abc");
  terminal.time().sleepFor(50ms);
  EXPECT_EQ(unread(), 3);
  terminal.keys().awaitKey();
  EXPECT_EQ(terminal.keys().takeKey(), (KeyPress{'a', ScanCode::None}));
  EXPECT_EQ(unread(), 0);
}

TEST_F(PosixSessionTest, KeysBeyondAFullQueueWaitInTheTerminal) {
  PosixSession terminal = session();
  type(std::string(VtKeySource::QueueLimit + 100, '1'));
  ASSERT_TRUE(terminal.keys().takeKey());
  EXPECT_EQ(unread(), 100);
  for (std::size_t key = 1; key < VtKeySource::QueueLimit; ++key)
    ASSERT_TRUE(terminal.keys().takeKey());
  EXPECT_EQ(unread(), 100);  // the queue is empty now: the next take reads again
  ASSERT_TRUE(terminal.keys().takeKey());
  EXPECT_EQ(unread(), 0);
}

TEST_F(PosixSessionTest, SigtermAndSighupInAWaitEndTheRunAndTheirHandlersGoWithTheSession) {
  const struct {
    int signal;
    RunInterrupted::Cause cause;
  } cases[] = {{SIGTERM, RunInterrupted::Cause::Terminate},
               {SIGHUP, RunInterrupted::Cause::HangUp}};
  for (const auto [signal, cause] : cases) {
    SCOPED_TRACE(signal);
    {
      PosixSession terminal = session();
      raise(signal);
      const auto ended = interruption([&] { terminal.keys().awaitKey(); });
      ASSERT_TRUE(ended);
      EXPECT_EQ(ended->cause(), cause);
    }
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

// The screen's operations write nothing of their own; what they changed reaches the terminal
// when the program next waits, or with the cursor when the terminal is handed back.
TEST_F(PosixSessionTest, TheScreenGoesOutAtTheNextWaitOrWithTheHandBackNeverPerOperation) {
  const struct {
    const char* name;
    std::function<void(PosixSession&)> then;  // what the program does next
  } cases[] = {
      {"a wait for a key",
       [&](PosixSession& terminal) {
         type("k");
         terminal.keys().awaitKey();
       }},
      {"a pause", [](PosixSession& terminal) { terminal.time().sleepFor(1ms); }},
      {"SIGTERM served in a wait",
       [&](PosixSession& terminal) {
         raise(SIGTERM);
         EXPECT_TRUE(interruption([&] { terminal.keys().awaitKey(); }));
       }},
      {"the end of the run", [](PosixSession&) {}},
  };
  fcntl(output[0], F_SETFL, fcntl(output[0], F_GETFL) | O_NONBLOCK);
  const auto written = [&] {
    std::string bytes;
    char block[4096];
    for (ssize_t count; (count = read(output[0], block, sizeof block)) > 0;)
      bytes.append(block, static_cast<std::size_t>(count));
    return bytes;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      PosixSession terminal = session();
      TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal.display());
      screen.clearScreen();
      screen.writeText("shown at last");
      screen.setCursorVisible(true);
      EXPECT_EQ(written(), "");
      c.then(terminal);
    }
    EXPECT_NE(written().find("shown at last"), std::string::npos);
  }
}

// A terminal that takes no more output, and SIGTERM recorded: the screen's write gives up
// instead of blocking, and the next wait ends the run.
TEST_F(PosixSessionTest, AWriteToATerminalThatDoesNotReadGivesWayToSigterm) {
  PosixSession terminal = session();
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal.display());
  const int flags = fcntl(output[1], F_GETFL);
  fcntl(output[1], F_SETFL, flags | O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (write(output[1], filler.data(), filler.size()) > 0) {
  }
  fcntl(output[1], F_SETFL, flags);
  alarm(20);  // a write that blocks for good ends the test rather than holding it
  raise(SIGTERM);
  screen.clearScreen();
  screen.writeText("given up");
  const auto ended = interruption([&] { terminal.keys().awaitKey(); });
  alarm(0);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->cause(), RunInterrupted::Cause::Terminate);
  EXPECT_EQ(fcntl(output[1], F_GETFL), flags);
}

// On a pseudo-terminal, as on a pipe, the frames go through a non-blocking description of the
// writer's own, of that very terminal: they arrive at its other end, and the shared descriptor
// stays as it was found.
TEST_F(PosixSessionTest, OnAPseudoTerminalTheFramesGoThroughADescriptionOfItsOwn) {
  int controller = -1;
  int terminalFd = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ASSERT_EQ(openpty(&controller, &terminalFd, nullptr, nullptr, &size), 0);
  const int flags = fcntl(terminalFd, F_GETFL);
  std::string arrived;
  {
    PosixSession terminal(terminalFd, terminalFd, InputCodeset{}, glyphs, {24, 80}, buffer);
    TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal.display());
    screen.clearScreen();
    screen.writeText("on a pseudo-terminal");
    terminal.time().sleepFor(1ms);  // the frame goes out as the program waits
    EXPECT_EQ(fcntl(terminalFd, F_GETFL), flags);
    pollfd ready{controller, POLLIN, 0};
    char bytes[4096];
    while (arrived.find("on a pseudo-terminal") == std::string::npos && poll(&ready, 1, 5000) > 0) {
      const ssize_t count = read(controller, bytes, sizeof bytes);
      if (count <= 0) break;
      arrived.append(bytes, static_cast<std::size_t>(count));
    }
  }
  EXPECT_NE(arrived.find("on a pseudo-terminal"), std::string::npos) << arrived;
  close(controller);
  close(terminalFd);
}

// Whoever shares the terminal's descriptor (the shell, another program of the job) never finds
// it non-blocking, even while a write waits for a terminal that takes nothing.
TEST_F(PosixSessionTest, TheSharedDescriptorStaysBlockingWhileAWriteWaits) {
  PosixSession terminal = session();
  // The first wait on this thread, which holds the session's signals until then: a hold ended
  // on the writer's thread alone would leave them blocked here for the tests that follow.
  terminal.time().sleepFor(1ms);
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal.display());
  const int flags = fcntl(output[1], F_GETFL);
  fcntl(output[0], F_SETFL, fcntl(output[0], F_GETFL) | O_NONBLOCK);
  const auto drain = [&] {
    char bytes[4096];
    while (read(output[0], bytes, sizeof bytes) > 0) {
    }
  };
  fcntl(output[1], F_SETFL, flags | O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (write(output[1], filler.data(), filler.size()) > 0) {
  }
  fcntl(output[1], F_SETFL, flags);
  std::atomic<pid_t> writerId = 0;
  std::atomic<bool> written = false;
  std::thread writer([&] {
    writerId = gettid();
    screen.clearScreen();
    screen.writeText("waits");
    terminal.time().sleepFor(1ms);  // the frame goes out as the program waits
    written = true;
  });
  // The writer is asleep once its write has found the terminal full.
  const auto asleep = [&] {
    std::ifstream stat("/proc/self/task/" + std::to_string(writerId) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && line.compare(end, 3, ") S") == 0;
  };
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while ((writerId == 0 || !asleep()) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
  EXPECT_TRUE(asleep());
  EXPECT_EQ(fcntl(output[1], F_GETFL), flags);
  while (!written) drain();  // the terminal reads again, and the write ends
  writer.join();
}

TEST_F(PosixSessionTest,
       TheSignalsThatEndTheProcessAreHeldOnlyWithTheSessionAndIgnoredStayIgnored) {
  const auto action = [](int signal) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
  };
  std::signal(SIGUSR2, SIG_IGN);
  {
    PosixSession terminal = session();
    terminal.time().sleepFor(1ms);  // the first wait: every handler is in
    EXPECT_NE(action(SIGUSR1), SIG_DFL);
    EXPECT_NE(action(SIGRTMIN), SIG_DFL);
    EXPECT_EQ(action(SIGUSR2), SIG_IGN);
  }
  EXPECT_EQ(action(SIGUSR1), SIG_DFL);
  EXPECT_EQ(action(SIGRTMIN), SIG_DFL);
  EXPECT_EQ(action(SIGUSR2), SIG_IGN);
  std::signal(SIGUSR2, SIG_DFL);
}

// A signal sent as the session starts waits for the first wait, where its handler takes it and
// gives the terminal back; a crash cannot wait, and is handled at once.
TEST_F(PosixSessionTest, ASignalAtTheStartIsTakenAtTheFirstWaitAndACrashAtOnce) {
  const struct {
    int signal;
    bool waits;
  } cases[] = {{SIGUSR1, true}, {SIGRTMIN + 1, true}, {SIGALRM, true}, {SIGSYS, false}};
  fcntl(output[0], F_SETFL, fcntl(output[0], F_GETFL) | O_NONBLOCK);
  for (const auto [signal, waits] : cases) {
    SCOPED_TRACE(signal);
    const auto startAndWait = [&] {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      PosixSession terminal = session();
      raise(signal);
      std::fputs("went on\n", stderr);
      terminal.time().sleepFor(1ms);
    };
    EXPECT_EXIT(startAndWait(), ::testing::KilledBySignal(signal), waits ? "went on" : "^$");
    char bytes[256];
    const ssize_t count = read(output[0], bytes, sizeof bytes);
    EXPECT_EQ(std::string_view(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
              VtRenderer::RescueBytes);
  }
}

// Deeper and deeper, far beyond the stack: each call keeps a block of its own in use.
[[gnu::noinline]] int descend(int depth, int deepest) {
  if (depth == deepest) return 0;
  volatile char block[1024];
  block[0] = static_cast<char>(depth);
  return descend(depth + 1, deepest) + block[0];
}

// A stack overflow is a crash whose handler cannot run on the stack it ran out of: it runs on
// a stack of its own, and the terminal is given back all the same.
TEST_F(PosixSessionTest, AStackOverflowGivesTheTerminalBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer keeps the frames' blocks on stacks of its own";
#endif
  fcntl(output[0], F_SETFL, fcntl(output[0], F_GETFL) | O_NONBLOCK);
  const auto overflow = [&] {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit smallStack{1 << 20, 1 << 20};
    setrlimit(RLIMIT_STACK, &smallStack);
    PosixSession terminal = session();
    std::fprintf(stderr, "%d\n", descend(0, 1 << 30));
  };
  EXPECT_EXIT(overflow(), ::testing::KilledBySignal(SIGSEGV), "");
  char bytes[256];
  const ssize_t count = read(output[0], bytes, sizeof bytes);
  EXPECT_EQ(std::string_view(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
            VtRenderer::RescueBytes);
}

TEST_F(PosixSessionTest, TheTerminalGoneEndsAWaitForAKeyAndAPause) {
  PosixSession terminal = session();
  close(input[1]);
  input[1] = -1;
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause);
    const auto ended = interruption([&] {
      if (pause) {
        terminal.time().sleepFor(10s);
      } else {
        terminal.keys().awaitKey();
      }
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->cause(), RunInterrupted::Cause::TerminalLost);
  }
}

TEST_F(PosixSessionTest, TheTimeSourceReadsTheLocalTimeOfDay) {
  PosixSession terminal = session();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const long double expected = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const long double reading = terminal.time().secondsSinceMidnight();
  EXPECT_GE(reading, 0);
  EXPECT_LT(reading, 86400);
  const long double gap = std::fabs(reading - expected);
  EXPECT_TRUE(gap < 2 || gap > 86398) << static_cast<double>(reading);
}

// One test of behaviour in time, with bounds a loaded machine cannot break.
TEST_F(PosixSessionTest, AFiveSecondPauseLastsFiveSecondsAndSleeps) {
  PosixSession terminal = session();
  Clock clock(terminal.time());
  const auto cpuBefore = cpuUsed();
  const auto start = std::chrono::steady_clock::now();
  clock.pause(5);
  const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - start;
  // Late in the day the start's reading, kept in single precision, may stand up to 1/256 s
  // after the real one, and the pause is that much shorter.
  EXPECT_GE(lasted.count(), 5.0 - 1.0 / 256);
  // A loaded machine may wake a sleeper late; a pause of twice its length is still caught.
  EXPECT_LT(lasted.count(), 8.0);
  const auto cpu = cpuUsed() - cpuBefore;
  RecordProperty("pause_cpu_microseconds", std::to_string(cpu.count()));
  EXPECT_LT(cpu, std::chrono::milliseconds(250));  // a spinning pause would use about 5 s
}

TEST(TerminalMode, RawWhileHeldAndGivenBackAsFound) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios before{};
  tcgetattr(slave, &before);
  auto settings = [&] {
    termios now{};
    tcgetattr(slave, &now);
    return now;
  };
  {
    TerminalMode mode(slave);
    EXPECT_EQ(settings().c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(settings().c_iflag & (ICRNL | IXON), 0u);
    mode.handBack();
    EXPECT_EQ(settings().c_lflag, before.c_lflag);
    mode.resume();
    EXPECT_EQ(settings().c_lflag & ICANON, 0u);
  }
  const termios after = settings();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  close(master);
  close(slave);
}

}  // namespace
}  // namespace wheelbase
