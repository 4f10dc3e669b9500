#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/vterm_screen.h"

namespace wheelbase::testing {

// The real program in a pseudo-terminal, its output read through a real terminal emulator.
// The test keeps the terminal's own side open, so that after the program has ended it can
// still see the terminal's settings.
class PtySession {
 public:
  struct Options {
    std::string binary;
    std::vector<std::string> arguments;
    int rows = 25;
    int columns = 80;
    std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                            "LC_ALL=C.UTF-8"};
    // Start the program under an intermediate shell-like parent in the same session, so that
    // its process group is not orphaned and a stop signal really stops it.
    bool underParent = false;
    // A command to run the program under, word by word (e.g. {"valgrind", "-q"}); by default
    // the words of the environment variable WBS_E2E_WRAPPER, split at blanks.
    std::optional<std::vector<std::string>> wrapper;
    // The folder the program starts in; the test's own if empty.
    std::string workingDirectory;
    // Keys typed before the program starts, while the terminal still edits lines.
    std::string typedAhead;
    // What the terminal was sent before the program starts (modes another program left).
    std::string shownBefore;
    // The most descriptors the program may have open (ulimit -n).
    std::optional<rlim_t> openFiles;
    // The terminal neither echoes nor edits lines nor turns Enter into a line feed from the
    // start, for a program that makes it raw only once the first key arrives (wine).
    bool keysUnedited = false;
  };

  explicit PtySession(const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(std::string_view bytes);
  // Each wait's timeout is stretched by the slowdown (WBS_E2E_SLOWDOWN: how many times slower
  // the wrapper runs the program), so that one bound serves a program under valgrind on a
  // loaded machine as well as one alone.
  // Reads output until the predicate holds on the screen; false after the timeout, with the
  // screen it ended on written on standard error.
  bool waitFor(const std::function<bool(const VtermScreen&)>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Waits until the row reads `text` from column 1 and blanks after it.
  bool waitForRow(int row, std::string_view text,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Reads whatever arrives for this long (for checking that nothing arrives).
  void drain(std::chrono::milliseconds duration);
  // The exit status, or the signal as 128 + N; nothing if it did not end in time.
  std::optional<int> waitExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The same without reading the terminal meanwhile: a terminal that has stopped reading.
  std::optional<int> waitExitWithoutReading(std::chrono::milliseconds timeout);
  // Whether the program ended by a signal's own action rather than by exiting.
  bool endedBySignal() const { return endedBySignal_; }
  void resize(int rows, int columns);
  // Signals the program itself (not its intermediate parent).
  void signal(int number);
  pid_t programPid() const;
  bool underWrapper() const { return wrapped_; }
  // A bound on how long something may take, stretched by the slowdown.
  std::chrono::milliseconds bound(std::chrono::milliseconds time) const { return time * slowdown_; }
  void closeTerminal();
  // Writes on the terminal as another program would (a shell while this one is stopped).
  void writeAsAnotherProgram(std::string_view bytes);
  // What another program reading the terminal would get now (the shell after this one).
  std::string readAsAnotherProgram();

  const VtermScreen& screen() const { return screen_; }
  pid_t pid() const { return pid_; }
  const termios& settingsBefore() const { return before_; }
  termios settingsNow() const;
  // Whether the terminal's descriptor, which the program shares, is non-blocking now.
  bool nonBlockingNow() const;
  std::size_t bytesReceived() const { return received_.size(); }
  // The bytes the program wrote from this count of bytes received on.
  std::string_view receivedSince(std::size_t count) const {
    return std::string_view(received_).substr(std::min(count, received_.size()));
  }
  // The resources the program used, once it has ended.
  const rusage& usage() const { return usage_; }

 private:
  void readAvailable(int timeoutMs);
  void reportScreen() const;
  std::optional<int> waitExit(std::chrono::milliseconds timeout, bool reading);

  VtermScreen screen_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;  // the program, or its intermediate parent
  termios before_{};
  std::string received_;  // every byte the program wrote on the terminal
  std::optional<int> status_;
  bool endedBySignal_ = false;
  rusage usage_{};
  bool underParent_ = false;
  bool wrapped_ = false;
  int slowdown_ = 1;
};

// Whether the terminal's settings are the same, field by field.
bool sameSettings(const termios& a, const termios& b);

}  // namespace wheelbase::testing
