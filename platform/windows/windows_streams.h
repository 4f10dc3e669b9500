#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/byte_channel.h"
#include "cli/channel_line_input.h"
#include "cli/channel_text_output.h"
#include "host/input_codeset.h"
#include "platform/windows/console_text.h"

namespace wheelbase {

// A standard handle as a channel; a pipe closed by its writer is the end of the input. A
// console is written and read as Unicode (WriteConsoleW, ReadConsoleW), whatever its code
// page, so every character shows as typed; a file or a pipe as it is, in UTF-8.
class HandleChannel final : public ByteChannel {
 public:
  explicit HandleChannel(DWORD standardHandle);
  // A handle of a file, which stays the opener's to close.
  explicit HandleChannel(HANDLE handle);
  // A character cut off at the end of what was written still shows, as U+FFFD.
  ~HandleChannel() override;
  HandleChannel(const HandleChannel&) = delete;
  HandleChannel& operator=(const HandleChannel&) = delete;

  Written write(std::string_view bytes) override;
  std::optional<std::size_t> read(char* into, std::size_t size) override;
  std::string failure() const override;
  bool isTerminal() const override { return console_; }

 private:
  Written writeConsole(std::u16string_view text);
  std::optional<std::size_t> readConsole(char* into, std::size_t size);

  HANDLE handle_;
  bool console_;
  ConsoleText text_;
  std::string typed_;     // read from the console, not yet handed on
  wchar_t highHalf_ = 0;  // the first half of a pair whose second is still to be read
  DWORD error_ = 0;
};

// The standard streams of the command line. Text goes out as UTF-8; typed values end, as
// at a Windows console, with Ctrl+Z (on a line of its own or at a line's end) and Enter.
class WindowsStreams {
 public:
  static constexpr char EndOfTyping = '\x1A';

  WindowsStreams();

  TextOutput& output() { return output_; }
  TextOutput& errors() { return errors_; }
  LineInput& input() { return input_; }
  const InputCodeset& codeset() const { return codeset_; }

 private:
  HandleChannel in_;
  HandleChannel out_;
  HandleChannel err_;
  ChannelTextOutput output_;
  ChannelTextOutput errors_;
  ChannelLineInput input_;
  InputCodeset codeset_;  // UTF-8
};

}  // namespace wheelbase
