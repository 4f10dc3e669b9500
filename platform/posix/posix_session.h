#pragma once

#include <string>

#include "host/local_time_source.h"
#include "host/platform.h"
#include "host/wall_clock.h"
#include "platform/posix/fatal_signal_guard.h"
#include "platform/posix/signal_events.h"
#include "platform/posix/signal_hold.h"
#include "platform/posix/signal_policy.h"
#include "platform/posix/terminal_mode.h"
#include "platform/posix/terminal_port.h"
#include "platform/posix/terminal_writer.h"
#include "platform/posix/waiter.h"
#include "vt/glyph_table.h"
#include "vt/vt_display.h"
#include "vt/vt_key_source.h"

namespace wheelbase {

// The terminal taken over on a POSIX system. Each part takes its share in the constructor, in
// the order of the members, and the destructor gives the shares back in reverse: the cursor
// visible where the screen had it, then the terminal's settings, then the signals' actions.
// Until the settings are given back, a signal that ends the process on the spot gives them
// back from its handler. The signals the session handles are held until its first wait, and
// their handlers installed then, all but the crashes', which are installed at once.
class PosixSession final : public TerminalSession {
 public:
  PosixSession(int inputFd, int outputFd, const InputCodeset& codeset, const GlyphTable& glyphs,
               ScreenSize needed, std::string& buffer, KeyBytesLog* keyBytesLog = nullptr)
      : hold_(held(),
              [this] {
                signals_.install();
                guard_.installEnding();
              }),
        mode_(inputFd),
        writer_(outputFd, signals_, hold_),
        guard_(inputFd, mode_.found(), outputFd, writer_.flagsFound(), VtRenderer::RescueBytes),
        port_(inputFd, outputFd, writer_, mode_.typedAhead()),
        output_(port_, glyphs, needed, buffer),
        policy_(signals_, mode_, output_),
        waiter_(inputFd, signals_, hold_, policy_, output_),
        keys_(port_, waiter_, codeset, keyBytesLog),
        time_(WallClock::localSecondsSinceMidnight, waiter_) {}

  Display& display() override { return output_; }
  KeySource& keys() override { return keys_; }
  TimeSource& time() override { return time_; }

 private:
  static sigset_t held() {
    sigset_t signals;
    sigemptyset(&signals);
    SignalEvents::addAnswered(signals);
    FatalSignalGuard::addEnding(signals);
    return signals;
  }

  SignalHold hold_;
  SignalEvents signals_;
  TerminalMode mode_;
  TerminalWriter writer_;
  FatalSignalGuard guard_;
  TerminalPort port_;
  VtDisplay output_;
  SignalPolicy policy_;
  Waiter waiter_;
  VtKeySource keys_;
  LocalTimeSource time_;
};

}  // namespace wheelbase
