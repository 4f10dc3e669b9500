#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"
#include "vt/key_decoder.h"

namespace wheelbase {

// A POSIX system with a VT-compatible terminal on standard input and output: the locale read
// once (UTF-8 or the ASCII stand-ins), the start-up checks, and the session on the terminal.
class PosixPlatform final : public Platform {
 public:
  // On standard input and output; `needed`: the smallest terminal that shows everything the
  // program writes.
  explicit PosixPlatform(ScreenSize needed);

  std::optional<std::string> terminalProblem() override;
  bool reserveMemory() override;
  void writeStandardOutput(std::string_view text) override;
  void writeStandardError(std::string_view text) override;
  std::unique_ptr<TerminalSession> takeOver() override;
  void logKeyBytes(KeyBytesLog& log) override { keyBytesLog_ = &log; }

 private:
  int inputFd_;
  int outputFd_;
  ScreenSize needed_;
  InputCodeset codeset_;
  const GlyphTable& glyphs_;
  std::string buffer_;  // the bytes of one screen update
  KeyBytesLog* keyBytesLog_ = nullptr;
};

}  // namespace wheelbase
