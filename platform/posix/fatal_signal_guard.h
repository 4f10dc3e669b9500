#pragma once

#include <signal.h>
#include <termios.h>

#include <memory>
#include <optional>
#include <string_view>

namespace wheelbase {

struct FatalSignalRescue;

// The terminal given back by the signals that end the process on the spot: every catchable
// signal whose default action ends it and that the program does not answer in its loop
// (SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPWR, SIGIO, SIGSTKFLT,
// the real-time signals, and the crashes SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP,
// SIGSYS). Their handler does only what is safe in a handler: it writes the bytes prepared here
// (without waiting for a terminal that does not read), puts the settings found back with
// tcsetattr, and then lets the signal end the process as it would have (status 128 + N, a core
// where enabled), through the action it had before. A signal ignored from the start stays
// ignored. The handlers run on a stack of their own, so that a stack overflow is handled too.
// The crashes' handler is installed by the constructor; the signals sent to the process get
// theirs from installEnding(), as the session's hold on them ends (SignalHold).
class FatalSignalGuard {
 public:
  // `settings`: the input terminal's settings to put back; `outputFlags`: the output's file
  // status flags as found (-1: unknown); `bytes`: what the terminal is sent, at most
  // MaxBytes of it.
  FatalSignalGuard(int inputFd, const std::optional<termios>& settings, int outputFd,
                   int outputFlags, std::string_view bytes);
  ~FatalSignalGuard();
  // Adds the signals that end the process when sent to it, the crashes aside, to `signals`.
  static void addEnding(sigset_t& signals);
  // Installs the handler for those, while they are held.
  void installEnding();
  FatalSignalGuard(const FatalSignalGuard&) = delete;
  FatalSignalGuard& operator=(const FatalSignalGuard&) = delete;

  static constexpr std::size_t MaxBytes = 64;

 private:
  std::unique_ptr<FatalSignalRescue> rescue_;
};

}  // namespace wheelbase
