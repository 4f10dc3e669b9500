#include "platform/posix/fatal_signal_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace wheelbase {
namespace {

// The signals whose default action ends the process and that the program's loop does not
// answer: those sent to it, with the real-time signals added from their range, and the crashes,
// raised by the instruction that faults.
constexpr int Ending[] = {
    SIGUSR1,   SIGUSR2, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int Crashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

}  // namespace

// What the handler needs, prepared before it is installed: the state a signal handler may
// read, and the stack it runs on. Made with the guard, not kept in the program's static
// memory, where it would spread the C library's variables over more pages (each a page fault
// at every start, the command line's too).
struct FatalSignalRescue {
  int inputFd = -1;
  termios settings{};
  bool haveSettings = false;
  int outputFd = -1;
  int outputFlags = -1;
  std::array<char, FatalSignalGuard::MaxBytes> bytes{};
  std::size_t length = 0;
  struct sigaction previous[NSIG];  // read only where `installed` says it was filled
  bool installed[NSIG] = {};
  // Aligned as a stack's top must be; not filled, so that its pages are touched only in use.
  alignas(16) std::array<char, 64 * 1024> stack;
};

namespace {

// The guard's rescue, while one exists; `armed` says the terminal is still to be given back.
FatalSignalRescue* rescue = nullptr;
volatile std::sig_atomic_t armed = 0;
stack_t previousStack{};

extern "C" void restoreAndEnd(int signal) {
  const int savedErrno = errno;
  if (armed != 0) {
    armed = 0;
    // A terminal that does not read gets what it takes at once; the rest is given up.
    if (rescue->outputFlags >= 0)
      fcntl(rescue->outputFd, F_SETFL, rescue->outputFlags | O_NONBLOCK);
    const ssize_t written = write(rescue->outputFd, rescue->bytes.data(), rescue->length);
    static_cast<void>(written);
    if (rescue->outputFlags >= 0) fcntl(rescue->outputFd, F_SETFL, rescue->outputFlags);
    if (rescue->haveSettings) tcsetattr(rescue->inputFd, TCSANOW, &rescue->settings);
  }
  // The signal again, with the action it had: blocked while this handler runs, it ends the
  // process as soon as the handler returns (a crash ends before its instruction runs again).
  sigaction(signal, &rescue->previous[signal], nullptr);
  raise(signal);
  errno = savedErrno;
}

template <typename Visit>
void forEachEnding(Visit visit) {
  for (const int signal : Ending) visit(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

// One call a signal installs the handler and reads the action it replaces; a signal ignored
// gets its action back at once. The signal waits meanwhile, so that it never finds an action
// half read.
void install(int signal) {
  struct sigaction action {};
  action.sa_handler = restoreAndEnd;
  sigfillset(&action.sa_mask);  // nothing else runs while the terminal is given back
  action.sa_flags = SA_ONSTACK;
  struct sigaction& previous = rescue->previous[signal];
  rescue->installed[signal] = sigaction(signal, &action, &previous) == 0;
  if (rescue->installed[signal] && previous.sa_handler == SIG_IGN) {
    sigaction(signal, &previous, nullptr);
    rescue->installed[signal] = false;
  }
}

void putBack(int signal) {
  if (rescue->installed[signal]) sigaction(signal, &rescue->previous[signal], nullptr);
  rescue->installed[signal] = false;
}

}  // namespace

FatalSignalGuard::FatalSignalGuard(int inputFd, const std::optional<termios>& settings,
                                   int outputFd, int outputFlags, std::string_view bytes)
    : rescue_(new FatalSignalRescue) {
  rescue = rescue_.get();
  rescue->inputFd = inputFd;
  rescue->haveSettings = settings.has_value();
  if (settings) rescue->settings = *settings;
  rescue->outputFd = outputFd;
  rescue->outputFlags = outputFlags;
  rescue->length = std::min(bytes.size(), MaxBytes);
  std::copy_n(bytes.begin(), rescue->length, rescue->bytes.begin());

  stack_t stack{};
  stack.ss_sp = rescue->stack.data();
  stack.ss_size = rescue->stack.size();
  sigaltstack(&stack, &previousStack);
  sigset_t crashes;
  sigset_t before;
  sigemptyset(&crashes);
  for (const int signal : Crashes) sigaddset(&crashes, signal);
  sigprocmask(SIG_BLOCK, &crashes, &before);
  for (const int signal : Crashes) install(signal);
  armed = 1;
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

FatalSignalGuard::~FatalSignalGuard() {
  armed = 0;
  for (const int signal : Crashes) putBack(signal);
  forEachEnding(putBack);
  sigaltstack(&previousStack, nullptr);
  rescue = nullptr;
}

void FatalSignalGuard::addEnding(sigset_t& signals) {
  forEachEnding([&](int signal) { sigaddset(&signals, signal); });
}

void FatalSignalGuard::installEnding() {
  forEachEnding(install);
}

}  // namespace wheelbase
