/*
 * Runs the program on the slave end of a pseudo-terminal and plays its user and its screen from
 * the master end. The constructor forks and starts it; send types, and waitFor, waitForRow, drain
 * and waitExit read what it writes through readAvailable into screen_. Nothing is read between
 * those calls, so the screen is only as new as the last of them. The slave end stays open here
 * too, so the settings can still be read after the program has ended. status_ keeps the exit once
 * waitExit has collected it, so the process is neither waited for nor killed again.
 */
#include "tests/e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace wheelbase::testing {
namespace {

[[noreturn]] void runProgram(const std::vector<std::string>& environment) {
  std::vector<char*> env;
  for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);
  char* argv[] = {const_cast<char*>(WBS_BINARY), nullptr};
  execve(WBS_BINARY, argv, env.data());
  _exit(127);
}

int statusOf(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace

PtySession::PtySession(const Options& options) : screen_(options.rows, options.columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
  // Keeps programs started by other sessions from holding this end, which would put off the hangup
  // when it is closed.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  tcgetattr(slave_, &before_);
  pid_ = fork();
  if (pid_ == 0) {
    // Only a session leader without a terminal can take one, so setsid comes before TIOCSCTTY.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    if (slave_ > 2) close(slave_);
    close(master_);
    // Started directly, the program is in an orphaned process group, where the default action of
    // SIGTSTP does not stop it; underParent gives it a parent in its own session.
    if (!options.underParent) runProgram(options.environment);
    // The parent stays in the session and waits, as a shell would (without job control).
    const pid_t child = fork();
    if (child == 0) {
      setpgid(0, 0);
      tcsetpgrp(0, getpid());
      runProgram(options.environment);
    }
    setpgid(child, child);
    tcsetpgrp(0, child);
    int raw = 0;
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

void PtySession::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtySession::readAvailable(int timeoutMs) {
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0 || !(ready.revents & POLLIN)) return;
  char bytes[65536];
  const ssize_t count = read(master_, bytes, sizeof bytes);
  if (count <= 0) return;
  received_ += static_cast<std::size_t>(count);
  screen_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
}

bool PtySession::waitFor(const std::function<bool(const VtermScreen&)>& done,
                         std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    readAvailable(0);
    if (done(screen_)) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= left.zero()) return false;
    // The extra millisecond rounds up: with 0.4 ms left, a timeout of 0 would spin.
    readAvailable(static_cast<int>(std::min<long long>(
        50, std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1)));
  }
}

bool PtySession::waitForRow(int row, std::string_view text, std::chrono::milliseconds timeout) {
  return waitFor(
      [&](const VtermScreen& s) {
        const std::string line = s.row(row);
        return line.rfind(text, 0) == 0 &&
               line.find_first_not_of(' ', text.size()) == std::string::npos;
      },
      timeout);
}

void PtySession::drain(std::chrono::milliseconds duration) {
  const auto deadline = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < deadline) readAvailable(10);
}

std::optional<int> PtySession::waitExit(std::chrono::milliseconds timeout) {
  if (status_) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      status_ = statusOf(raw);
      // Output written just before the end may still lie in the terminal; each call takes up to 64
      // KiB of it.
      readAvailable(0);
      readAvailable(0);
      return status_;
    }
    readAvailable(10);
  }
  return std::nullopt;
}

void PtySession::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The model changes first, so the repaint that SIGWINCH sets off meets the new size.
  screen_.resize(rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::signal(int number) {
  kill(pid_, number);
}

void PtySession::closeTerminal() {
  close(master_);
  // The destructor would otherwise close a number that may by then belong to another file.
  master_ = -1;
  close(slave_);
  slave_ = -1;
}

termios PtySession::settingsNow() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace wheelbase::testing
