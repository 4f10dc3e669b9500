#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>

namespace wheelbase {

// The signals the program answers, recorded by their handlers and acted on by the loop that
// waits: the handlers only write the signal's number into a pipe that the loop polls. The
// handlers are installed by install(), and the earlier actions put back by the destructor.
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

  // Makes the pipe; throws StartUpFailure when it cannot be made (no descriptor left).
  SignalEvents();
  SignalEvents(const SignalEvents&) = delete;
  SignalEvents& operator=(const SignalEvents&) = delete;
  ~SignalEvents();

  // Adds the signals answered here to `signals`.
  static void addAnswered(sigset_t& signals);
  // Installs the handlers, once; SIGINT and SIGQUIT from outside are ignored, as the keys are.
  void install();

  int fd() const { return readFd_; }
  // The events recorded since the last call, as a set of Event bits.
  std::uint8_t take();
  // Whether SIGTERM or SIGHUP has been recorded: the run is ending, taken or not. What else was
  // recorded is kept for take().
  bool ending();
  // Whether events were recorded and read from the pipe but not yet taken (during a write).
  bool pending() const { return pending_ != 0; }
  // Stops the process with the default action of SIGTSTP, then takes the handler back.
  static void stopProcess();

 private:
  // Adds what the handlers wrote into the pipe to the events not yet taken.
  void collect();

  int readFd_ = -1;
  int writeFd_ = -1;
  struct sigaction saved_[AnsweredCount] = {};
  bool installed_ = false;
  std::uint8_t pending_ = 0;
  bool ending_ = false;
};

}  // namespace wheelbase
