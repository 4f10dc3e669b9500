#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/platform.h"
#include "platform/windows/console_title.h"
#include "screen/text_screen.h"

namespace wheelbase {

// Windows with the program's standard input and output on a console: the start-up checks, the
// session on the console, and the wait before a console of its own closes. While it exists,
// the console's title is the program's name.
class WindowsPlatform final : public Platform {
 public:
  // `needed`: the smallest window that shows everything the program writes.
  explicit WindowsPlatform(ScreenSize needed);

  std::optional<std::string> terminalProblem() override;
  bool reserveMemory() override;
  void writeStandardOutput(std::string_view text) override;
  void writeStandardError(std::string_view text) override;
  std::unique_ptr<TerminalSession> takeOver() override;
  // In a console of its own, after a message, a report or the command line's answers: "Press
  // any key to close this window." and a key, so that the window does not close with them.
  void ended(RunEnd how) override;
  void logKeyBytes(KeyBytesLog& log) override { keyLog_ = &log; }

 private:
  ConsoleTitle title_;
  HANDLE input_;
  HANDLE output_;
  ScreenSize needed_;
  std::vector<CHAR_INFO> buffer_;  // the cells of one update
  KeyBytesLog* keyLog_ = nullptr;
};

}  // namespace wheelbase
