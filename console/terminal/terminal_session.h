#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/platform.h"
#include "console/display.h"
#include "console/key_source.h"
#include "console/terminal/glyph_table.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/signal_events.h"
#include "console/terminal/vt_renderer.h"

namespace wheelbase {

// The one owner of the terminal: raw mode, the screen's bytes out, the keys in, the signals,
// and every wait. Each wait blocks in poll() on the terminal and the signal pipe, so an idle
// program uses no CPU; resizes, suspends and terminations are served inside any wait.
class TerminalSession final : public Platform, public Display, public KeySource {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  TerminalSession(int inputFd, int outputFd);
  ~TerminalSession() override;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Platform
  std::optional<std::string> terminalProblem() override;
  bool reserveMemory() override;
  void writeStandardOutput(std::string_view text) override;
  void writeStandardError(std::string_view text) override;
  void prepare() override;
  void handBack() override;

  // Display
  void show(const TextScreen& screen) override;

  // KeySource
  std::optional<KeyPress> takeKey() override;
  void awaitKey() override;

  // Sleeps until the deadline, serving signals; keys typed meanwhile stay queued.
  void sleepUntil(Instant deadline);

 protected:
  void exitProcess(int status) override;

 private:
  static constexpr std::size_t QueueLimit = 4096;  // beyond it keys wait in the terminal

  void wait(std::optional<Instant> deadline, bool untilKey);
  void readInput();
  void serveSignals();
  void enterRawMode();
  void restoreMode();
  void repaint();
  void flush();
  void updateSize();
  [[noreturn]] void terminalLost();

  int inputFd_;
  int outputFd_;
  GlyphTable glyphs_;
  VtRenderer renderer_;
  KeyDecoder decoder_;
  SignalEvents signals_;
  std::optional<termios> savedMode_;
  bool prepared_ = false;
  const TextScreen* screen_ = nullptr;
  std::string out_;
};

}  // namespace wheelbase
