/*
 * Runs a program on one side of a pseudo-terminal while the test plays the terminal on the other.
 * The constructor prepares size, settings and early keys before it forks, so the program finds
 * them in place. Output arrives through readAvailable(), which both records it and feeds the
 * emulated screen; the screen therefore moves on only while a wait, a send or a drain is reading.
 * waitExit() collects the child's status once and keeps it, and the destructor kills a child whose
 * status was not collected.
 */
#include "tests/support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wheelbase::testing {
namespace {

// Runs of blanks give no empty words, and empty text gives no words. For the last word `end` is
// npos, so substr takes the rest and the next search ends the loop.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
    const std::size_t end = text.find(' ', start);
    result.push_back(text.substr(start, end - start));
    start = end;
  }
  return result;
}

// Called only in a forked child. The pointers borrow from the strings, which must live until the
// exec. If that fails, _exit leaves without flushing the stdio buffers copied from the test, with
// the shell's 127 for a command not found.
[[noreturn]] void runProgram(const std::vector<std::string>& command,
                             const std::vector<std::string>& environment) {
  std::vector<char*> env;
  for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvpe(argv[0], argv.data(), env.data());
  _exit(127);
}

// A shell's convention: exit 3 gives 3, an end by signal 9 gives 137.
int statusOf(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace

PtySession::PtySession(const Options& options)
    : screen_(options.rows, options.columns), underParent_(options.underParent) {
  const char* fromEnvironment = std::getenv("WBS_E2E_WRAPPER");
  // A wrapper list given in the options wins even when empty, so a test can run the program bare
  // whatever the environment says.
  std::vector<std::string> command =
      options.wrapper.value_or(words(fromEnvironment != nullptr ? fromEnvironment : ""));
  wrapped_ = !command.empty();
  const char* slowdown = std::getenv("WBS_E2E_SLOWDOWN");
  // atoi gives 0 for text that is no number; the floor of 1 keeps bound() from shrinking a
  // timeout.
  slowdown_ = std::max(1, slowdown != nullptr ? std::atoi(slowdown) : 1);
  command.push_back(options.binary);
  command.insert(command.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = options.environment;
  if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // A write to a full terminal then returns at once instead of blocking the test, which has to go
  // on reading for the program to move.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // Taken before keysUnedited changes anything, so settingsBefore() gives the terminal as it was
  // opened.
  tcgetattr(slave_, &before_);
  if (options.keysUnedited) {
    termios unedited = before_;
    unedited.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    unedited.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    tcsetattr(slave_, TCSANOW, &unedited);
  }
  // Goes to the emulator alone; bytesReceived() does not count it.
  screen_.feed(options.shownBefore);
  if (!options.typedAhead.empty()) {
    const ssize_t written = write(master_, options.typedAhead.data(), options.typedAhead.size());
    if (written != static_cast<ssize_t>(options.typedAhead.size())) std::abort();
  }
  pid_ = fork();
  if (pid_ == 0) {
    // A controlling terminal can be taken only by a session leader that has none yet, so setsid
    // comes before TIOCSCTTY.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    close_range(3, ~0U, 0);  // the program starts with the three a shell gives it, no more
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
      _exit(127);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);  // the signals that end it leave no core files behind
    if (options.openFiles) {
      // The hard limit is lowered with the soft one, so an unprivileged program cannot raise it
      // again.
      const rlimit limit{*options.openFiles, *options.openFiles};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (!options.underParent) runProgram(command, environment);
    // The parent stays in the session and waits, as a shell would (without job control).
    // Both hand the terminal to the program's group, whichever runs first, and both with
    // SIGTTOU blocked as a shell does: the one that calls from the background is not stopped.
    sigset_t ttou;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ttou, &before);
    const pid_t child = fork();
    if (child == 0) {
      setpgid(0, 0);
      tcsetpgrp(0, getpid());
      // The signal mask survives exec; without this the program would start with SIGTTOU blocked.
      sigprocmask(SIG_SETMASK, &before, nullptr);
      runProgram(command, environment);
    }
    setpgid(child, child);
    tcsetpgrp(0, child);
    int raw = 0;
    // Without WUNTRACED this returns when the program ends, not when it is stopped. Its status
    // then becomes the parent's own exit code, so waitExit() gives the same number as without a
    // parent.
    while (waitpid(child, &raw, 0) < 0 && errno == EINTR) {
    }
    _exit(statusOf(raw));
  }
}

PtySession::~PtySession() {
  if (!status_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
  close(slave_);
}

// Writes while reading what the program answers, so that neither side blocks the other.
void PtySession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    pollfd fds{master_, POLLIN | POLLOUT, 0};
    if (poll(&fds, 1, 1000) <= 0) continue;
    if (fds.revents & POLLIN) readAvailable(0);
    if (!(fds.revents & POLLOUT)) continue;
    // Small pieces give reading a turn in between: 1200 bytes go as 512, 512 and 176 if each is
    // taken whole.
    const ssize_t written = write(master_, bytes.data(), std::min<std::size_t>(bytes.size(), 512));
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Does at most one read, waiting up to the timeout for it; 0 takes only what is already there.
// After closeTerminal() it does nothing.
void PtySession::readAvailable(int timeoutMs) {
  if (master_ < 0) return;
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0 || !(ready.revents & POLLIN)) return;
  char bytes[65536];
  const ssize_t count = read(master_, bytes, sizeof bytes);
  if (count <= 0) return;
  received_.append(bytes, static_cast<std::size_t>(count));
  screen_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
}

bool PtySession::waitFor(const std::function<bool(const VtermScreen&)>& done,
                         std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + bound(timeout);
  for (;;) {
    // Reading comes before the test, so output that has already arrived counts even with a timeout
    // of zero.
    readAvailable(0);
    if (done(screen_)) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= left.zero()) {
      reportScreen();
      return false;
    }
    // Sleeps at most 50 ms before the predicate is asked again. The 1 rounds up: with 0.4 ms left
    // the cast gives 0, and poll would spin instead of waiting.
    readAvailable(static_cast<int>(std::min<long long>(
        50, std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1)));
  }
}

// A wait that timed out shows what the screen held instead, for the failure's report.
void PtySession::reportScreen() const {
  std::fflush(stdout);  // after what the test wrote before it
  std::fprintf(stderr, "the screen when the wait ended (cursor at %d, %d):\n", screen_.cursorRow(),
               screen_.cursorColumn());
  for (int r = 1; r <= screen_.rows(); ++r) {
    const std::string text = screen_.row(r);
    const std::size_t end = text.find_last_not_of(' ');
    if (end != std::string::npos)
      std::fprintf(stderr, "%3d|%s\n", r, text.substr(0, end + 1).c_str());
  }
}

bool PtySession::waitForRow(int row, std::string_view text, std::chrono::milliseconds timeout) {
  return waitFor(
      [&](const VtermScreen& s) {
        const std::string line = s.row(row);
        // rfind from position 0 is a prefix test: "ab" matches a row of "ab" and blanks, but not
        // "abc" or " ab".
        return line.rfind(text, 0) == 0 &&
               line.find_first_not_of(' ', text.size()) == std::string::npos;
      },
      timeout);
}

void PtySession::drain(std::chrono::milliseconds duration) {
  // The duration is taken as given, not stretched by the slowdown as the waits are.
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < deadline) readAvailable(10);
}

std::optional<int> PtySession::waitExit(std::chrono::milliseconds timeout) {
  return waitExit(timeout, true);
}

std::optional<int> PtySession::waitExitWithoutReading(std::chrono::milliseconds timeout) {
  return waitExit(timeout, false);
}

std::optional<int> PtySession::waitExit(std::chrono::milliseconds timeout, bool reading) {
  // A child can be reaped only once, so later calls must answer from the kept status.
  if (status_) return status_;
  const auto deadline = std::chrono::steady_clock::now() + bound(timeout);
  while (std::chrono::steady_clock::now() < deadline) {
    int raw = 0;
    if (wait4(pid_, &raw, WNOHANG, &usage_) == pid_) {
      status_ = statusOf(raw);
      endedBySignal_ = WIFSIGNALED(raw);
      if (reading) {
        // What the program wrote last may still be in the terminal after its end; each call takes
        // one read of it.
        readAvailable(0);
        readAvailable(0);
      }
      return status_;
    }
    if (reading) {
      readAvailable(10);
    } else {
      // A plain sleep of 1 ms that leaves the output unread, so a program that writes enough finds
      // the terminal full.
      poll(nullptr, 0, 1);
    }
  }
  return std::nullopt;
}

void PtySession::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The emulator changes first, because the ioctl signals SIGWINCH and the program's answer is
  // meant for the new size.
  screen_.resize(rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::signal(int number) {
  kill(programPid(), number);
}

// Under a parent, the program leads its own foreground group, so the group's number is its pid.
// Once the terminal is closed, this falls back to the parent's pid.
pid_t PtySession::programPid() const {
  if (!underParent_) return pid_;
  const pid_t foreground = master_ >= 0 ? tcgetpgrp(master_) : -1;
  return foreground > 0 ? foreground : pid_;
}

// Bytes written on this side come out at the master like the program's own, so they reach the
// screen and the received bytes too.
void PtySession::writeAsAnotherProgram(std::string_view bytes) {
  if (write(slave_, bytes.data(), bytes.size()) < 0) std::abort();
}

// Ends after 100 ms without input. What it reads is taken from the program, and while the terminal
// edits lines only finished lines can be read.
std::string PtySession::readAsAnotherProgram() {
  std::string text;
  pollfd ready{slave_, POLLIN, 0};
  while (poll(&ready, 1, 100) > 0 && (ready.revents & POLLIN)) {
    char bytes[256];
    const ssize_t count = read(slave_, bytes, sizeof bytes);
    if (count <= 0) break;
    text.append(bytes, static_cast<std::size_t>(count));
  }
  return text;
}

// Closing the master hangs the terminal up. The -1 marks keep later reads and the destructor from
// touching a descriptor number used again elsewhere.
void PtySession::closeTerminal() {
  close(master_);
  master_ = -1;
  close(slave_);
  slave_ = -1;
}

termios PtySession::settingsNow() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

// Status flags belong to the open file description, which fork and dup2 share, so a change by the
// program shows here.
bool PtySession::nonBlockingNow() const {
  return (fcntl(slave_, F_GETFL) & O_NONBLOCK) != 0;
}

// Padding bytes could make a memcmp of the whole structure differ. The line discipline and the
// separate speed fields are not compared.
bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace wheelbase::testing
