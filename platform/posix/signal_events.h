#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>

namespace wheelbase {

// The signals the program answers, recorded by their handlers and acted on by the loop that
// waits: the handlers only write the signal's number into a pipe that the loop polls. The
// handlers are installed by the constructor and the earlier actions put back by the destructor.
class SignalEvents {
 public:
  static constexpr std::size_t AnsweredCount = 8;  // the signals of the table in the source

  enum Event : std::uint8_t {
    Resized = 1 << 0,
    Terminate = 1 << 1,
    HangUp = 1 << 2,
    Suspend = 1 << 3,
    Continued = 1 << 4,
  };

  // SIGINT and SIGQUIT from outside are ignored, as the keys are. Throws StartUpFailure,
  // with no handler installed, when the pipe cannot be made (no descriptor left).
  SignalEvents();
  SignalEvents(const SignalEvents&) = delete;
  SignalEvents& operator=(const SignalEvents&) = delete;
  ~SignalEvents();

  int fd() const { return readFd_; }
  // The events recorded since the last call, as a set of Event bits.
  std::uint8_t take();
  // Stops the process with the default action of SIGTSTP, then takes the handler back.
  static void stopProcess();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
  struct sigaction saved_[AnsweredCount] = {};
};

}  // namespace wheelbase
