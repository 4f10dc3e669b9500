#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/byte_channel.h"
#include "console/channel_line_input.h"
#include "console/channel_text_output.h"
#include "vt/key_decoder.h"

namespace wheelbase {

// A standard handle as a channel; a pipe closed by its writer is the end of the input.
class HandleChannel final : public ByteChannel {
 public:
  explicit HandleChannel(DWORD standardHandle) : handle_(GetStdHandle(standardHandle)) {}
  Written write(std::string_view bytes) override;
  std::optional<std::size_t> read(char* into, std::size_t size) override;
  std::string failure() const override;

 private:
  HANDLE handle_;
  DWORD error_ = 0;
};

// The standard streams of the command line. Text goes out as UTF-8; typed values end, as
// at a Windows console, with Ctrl+Z on a line of its own.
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
