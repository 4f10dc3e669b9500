#include "platform/posix/signal_events.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>

#include "host/platform.h"

namespace wheelbase {
namespace {

// The only state a signal handler touches: where it writes, and that it has written, so that
// serving the events costs no read of an empty pipe.
volatile std::sig_atomic_t handlerFd = -1;
volatile std::sig_atomic_t written = 0;

// Each signal the program answers and the event it records; 0: ignored, as the keys are.
struct SignalEvent {
  int signal;
  std::uint8_t event;
};
constexpr SignalEvent Answered[] = {
    {SIGWINCH, SignalEvents::Resized},
    {SIGTERM, SignalEvents::Terminate},
    {SIGHUP, SignalEvents::HangUp},
    {SIGTSTP, SignalEvents::Suspend},
    {SIGCONT, SignalEvents::Continued},
    {SIGINT, 0},
    {SIGQUIT, 0},
    {SIGPIPE, 0},
};
static_assert(std::size(Answered) == SignalEvents::AnsweredCount);

extern "C" void recordSignal(int signal) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  if (handlerFd >= 0) {
    const ssize_t count = write(handlerFd, &byte, 1);  // a full pipe already holds one
    static_cast<void>(count);
    written = 1;
  }
  errno = savedErrno;
}

void setAction(int signal, void (*handler)(int), struct sigaction* previous = nullptr) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, previous);
}

}  // namespace

SignalEvents::SignalEvents() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw StartUpFailure(std::string("cannot watch for signals: ") + std::strerror(errno));
  }
  readFd_ = fds[0];
  writeFd_ = fds[1];
  handlerFd = writeFd_;
}

SignalEvents::~SignalEvents() {
  if (installed_) {
    for (std::size_t i = 0; i < std::size(Answered); ++i) {
      sigaction(Answered[i].signal, &saved_[i], nullptr);
    }
  }
  handlerFd = -1;
  close(readFd_);
  close(writeFd_);
}

void SignalEvents::addAnswered(sigset_t& signals) {
  for (const SignalEvent& entry : Answered) sigaddset(&signals, entry.signal);
}

void SignalEvents::install() {
  if (installed_) return;
  installed_ = true;
  for (std::size_t i = 0; i < std::size(Answered); ++i) {
    setAction(Answered[i].signal, Answered[i].event != 0 ? recordSignal : SIG_IGN, &saved_[i]);
  }
}

std::uint8_t SignalEvents::take() {
  collect();
  const std::uint8_t events = pending_;
  pending_ = 0;
  return events;
}

bool SignalEvents::ending() {
  collect();
  return ending_;
}

// The pipe holds something only once a handler has said so: a byte written after the flag was
// cleared below sets it again, and meanwhile makes every wait return at once.
void SignalEvents::collect() {
  if (written == 0) return;
  written = 0;
  unsigned char bytes[64];
  ssize_t count;
  while ((count = read(readFd_, bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      for (const SignalEvent& entry : Answered) {
        if (entry.signal == bytes[i]) pending_ |= entry.event;
      }
    }
  }
  ending_ = ending_ || (pending_ & (Terminate | HangUp)) != 0;
}

void SignalEvents::stopProcess() {
  setAction(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // an orphaned process group is not stopped: the program simply goes on
  setAction(SIGTSTP, recordSignal);
}

}  // namespace wheelbase
