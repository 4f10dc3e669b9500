/*
 * Turns signals into bytes on a non-blocking pipe, so that a poll can wait for them beside other
 * input. The handler only writes the signal's number; take() later drains the pipe in ordinary
 * code and folds the numbers into event bits, so a signal that came several times counts once.
 */
#include "console/terminal/signal_events.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wheelbase {
namespace {

// The one piece of state a signal handler may touch: where it writes.
volatile std::sig_atomic_t handlerFd = -1;

struct SignalEvent {
  int signal;
  SignalEvents::Event event;
};
constexpr SignalEvent Handled[] = {
    {SIGWINCH, SignalEvents::Resized},  {SIGTERM, SignalEvents::Terminate},
    {SIGHUP, SignalEvents::HangUp},     {SIGTSTP, SignalEvents::Suspend},
    {SIGCONT, SignalEvents::Continued},
};
constexpr int Ignored[] = {SIGINT, SIGQUIT, SIGPIPE};

extern "C" void recordSignal(int signal) {
  // The handler can run between a failed call and that code's look at errno, so errno is put back
  // on leaving.
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  if (handlerFd >= 0) {
    const ssize_t written = write(handlerFd, &byte, 1);  // a full pipe already holds one
    static_cast<void>(written);
  }
  errno = savedErrno;
}

void setAction(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

SignalEvents::~SignalEvents() {
  if (readFd_ < 0) return;
  // Cleared before the descriptors close, or a late signal would write to a closed or reused
  // number.
  handlerFd = -1;
  close(readFd_);
  close(writeFd_);
}

bool SignalEvents::install() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  // Set before the handlers go in, so that the first signal already has its pipe.
  handlerFd = writeFd_;
  for (const SignalEvent& entry : Handled) setAction(entry.signal, recordSignal);
  for (const int signal : Ignored) setAction(signal, SIG_IGN);
  return true;
}

std::uint8_t SignalEvents::take() {
  std::uint8_t events = 0;
  unsigned char bytes[64];
  ssize_t count;
  while ((count = read(readFd_, bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      for (const SignalEvent& entry : Handled) {
        if (entry.signal == bytes[i]) events |= entry.event;
      }
    }
  }
  return events;
}

void SignalEvents::stopProcess() {
  // raise() stops the process only under the default action; recordSignal would merely note the
  // signal.
  setAction(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // an orphaned process group is not stopped: the program simply goes on
  setAction(SIGTSTP, recordSignal);
}

}  // namespace wheelbase
