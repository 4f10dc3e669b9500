#pragma once

#include <signal.h>

#include <functional>

namespace wheelbase {

// The signals the session handles, held back from its start until it first waits (for a key,
// a pause, or a terminal that takes nothing): the title is on the screen before the fifty-odd
// actions are installed, and a signal sent meanwhile is not lost but waits, to be taken by its
// handler as the hold ends. A crash is never held, since one raised while held by the
// instruction that faults ends the process at once, without its handler; nor are the
// job-control signals the program does not answer, so that a start in the background still
// stops on its first change of the terminal.
class SignalHold {
 public:
  // `installHandlers`: puts in the held signals' actions, as the hold ends.
  SignalHold(const sigset_t& held, std::function<void()> installHandlers);
  // Lets in what is still held, whatever actions are in place by then.
  ~SignalHold() { release(); }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

  // Before every wait: the first call installs the handlers, then lets in the signals held,
  // which are taken there and then; later calls do nothing.
  void end() {
    if (!holding_) return;
    installHandlers_();
    release();
  }

 private:
  void release();

  sigset_t held_;  // the signals held here: those already blocked when the hold began stay so
  std::function<void()> installHandlers_;
  bool holding_ = true;
};

}  // namespace wheelbase
