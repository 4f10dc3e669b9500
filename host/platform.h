#pragma once

// What the program needs of the machine it runs on, in parts small enough to fake in memory.
// Each platform (platform/posix/, and any other beside it) implements these and nothing above
// them knows which one runs.
#include <chrono>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/key_press.h"

namespace wheelbase {

class TextScreen;

// A moment on the monotonic clock, which no change of the wall clock moves.
using Instant = std::chrono::steady_clock::time_point;
inline constexpr long double SecondsPerDay = 86400;

// Where the text screen shows itself. The screen calls `show` at the end of every operation; a
// platform's display only notes it there and draws once, when the program next waits, the run
// ends or the terminal is handed back (DeferredDisplay), so the terminal never shows less than
// the screen while the user waits, and a burst of operations costs one frame.
class Display {
 public:
  virtual ~Display() = default;
  // The screen changed: it must be on the display by the program's next wait at the latest.
  virtual void show(const TextScreen& screen) = 0;
  // Draws what `show` noted and the display still lacks; every waiter calls it before it
  // blocks. A display that draws at once has nothing owed.
  virtual void update() {}
  // Whether the display shows the too-small notice in place of the screen; a display that is
  // always large enough never does.
  virtual bool showsNotice() const { return false; }
};

// The platform's keyboard queue: key presses in the order typed.
class KeySource {
 public:
  // The most key presses a platform holds for the program, and the most bytes of keys it
  // reads at once: a flood of input takes bounded memory and never starves a signal.
  static constexpr std::size_t QueueLimit = 4096;

  virtual ~KeySource() = default;
  // The oldest key press typed, which is thereby taken; nothing when none was typed. It waits
  // for no key, but first serves what the machine recorded meanwhile, as every wait does: a
  // resize repaints the screen, a suspend hands the terminal back and stops the process until
  // it goes on, and an ending signal or the terminal gone ends the run (RunInterrupted).
  virtual std::optional<KeyPress> takeKey() = 0;
  // Takes as many of the oldest key presses as wait, up to `into.size()`, as takeKey takes
  // one: how many. A source that holds its keys in a queue hands a paste's keys over in a few
  // calls instead of one each.
  virtual std::size_t takeKeys(std::span<KeyPress> into) {
    std::size_t count = 0;
    for (; count < into.size(); ++count) {
      const auto key = takeKey();
      if (!key) break;
      into[count] = *key;
    }
    return count;
  }
  // Returns once a key press is waiting, without taking it. Blocks; never spins.
  virtual void awaitKey() = 0;

 protected:
  // takeKey for a source whose own is takeKeys: a batch of one.
  std::optional<KeyPress> takeOne() {
    KeyPress key;
    if (takeKeys(std::span(&key, 1)) == 0) return std::nullopt;
    return key;
  }
};

// The time of day as the platform gives it.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds since local midnight, from 0 up to (not including) SecondsPerDay.
  virtual long double secondsSinceMidnight() = 0;
  // Sleeps about this long (it may wake earlier); never spins, and reads no key.
  virtual void sleepFor(std::chrono::nanoseconds duration) = 0;
};

// The run stopped from outside, in a wait or while the screen was shown: a signal that ends
// the program, or the terminal gone. Thrown by a platform's parts; the run unwinds to main.
class RunInterrupted final : public std::exception {
 public:
  enum class Cause {
    HangUp,        // the terminal hung up (SIGHUP), the console window closed
    Terminate,     // asked to end (SIGTERM), a log-off or shut-down
    TerminalLost,  // the end of the terminal's input, or an error on it
  };

  explicit RunInterrupted(Cause cause) : cause_(cause) {}
  static RunInterrupted terminalLost() { return RunInterrupted(Cause::TerminalLost); }
  Cause cause() const { return cause_; }
  const char* what() const noexcept override { return "run interrupted"; }

 private:
  Cause cause_;
};

// The terminal could not be taken over: something the session needs was refused. Thrown by a
// platform's takeOver before it has touched the terminal; the message is the line to show.
class StartUpFailure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a run ended, as far as what is left on the terminal is concerned.
enum class RunEnd {
  Farewell,     // the farewell screen
  Report,       // a run-time error's report on the screen
  Refusal,      // a start-up check failed or the terminal could not be taken: a message
  Interrupted,  // from outside (a signal, the console closed) or the terminal gone
  Fault,        // an internal fault's message
  Answers       // the command line's: its lines, help or message, whatever its status
};

// The terminal while the program has it: raw keys, the screen, the waits. Destroying the
// session hands the terminal back as it was found, the cursor visible where the screen had it.
class TerminalSession {
 public:
  virtual ~TerminalSession() = default;
  virtual Display& display() = 0;
  virtual KeySource& keys() = 0;
  virtual TimeSource& time() = 0;
};

// What a platform reads its keys from: a terminal's bytes, or a console's key events.
enum class KeysRead { Bytes, ConsoleEvents };

// Where a platform puts what it read for keys as it comes, for the key-code viewer: every read
// of a terminal's bytes, or each key event of a console described in the console's terms.
class KeyBytesLog {
 public:
  virtual ~KeyBytesLog() = default;
  virtual void bytesRead(std::string_view bytes) = 0;
  virtual void eventRead(std::string_view description) { static_cast<void>(description); }
};

// The machine before the terminal is taken over: the start-up checks and the standard streams.
class Platform {
 public:
  // The refusal when standard input or output is no terminal (on Windows: no console): it
  // names the command line, in lines that an 80-column window shows whole after the
  // program's name.
  static constexpr std::string_view NotATerminal =
      "standard input and output must be a terminal; without one,\n"
      "give the values: wheelbase-speed VALUE... (or - to read them)";
  static constexpr std::string_view NotAConsole =
      "standard input and output must be a console; without one,\n"
      "give the values: wheelbase-speed VALUE... (or - to read them)";

  virtual ~Platform() = default;
  // Why the program cannot run on this standard input and output, or nothing when it can.
  virtual std::optional<std::string> terminalProblem() = 0;
  // Reserves the buffers the run needs; false when the memory is not granted.
  virtual bool reserveMemory() = 0;
  virtual void writeStandardOutput(std::string_view text) = 0;
  virtual void writeStandardError(std::string_view text) = 0;
  // Takes the terminal over; writes nothing to the screen. Throws StartUpFailure, with the
  // terminal untouched, when what the session needs cannot be had.
  virtual std::unique_ptr<TerminalSession> takeOver() = 0;
  // Called once, last, when the terminal is handed back (or was never taken): what the
  // platform must still do for what is left on the terminal. Nothing on most.
  virtual void ended([[maybe_unused]] RunEnd how) {}
  // From the next takeOver on, every read of key bytes (or every key event of a console) also
  // goes to `log`.
  virtual void logKeyBytes(KeyBytesLog& log) { static_cast<void>(log); }
};

// Reserves room for `count` elements in a buffer; false when the memory is not granted.
template <typename Buffer>
bool tryReserve(Buffer& buffer, std::size_t count) {
  try {
    buffer.reserve(count);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace wheelbase
