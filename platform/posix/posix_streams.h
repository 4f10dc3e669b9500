#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/byte_channel.h"
#include "cli/channel_line_input.h"
#include "cli/channel_text_output.h"
#include "host/input_codeset.h"

namespace wheelbase {

// A descriptor as a channel.
class FdChannel final : public ByteChannel {
 public:
  explicit FdChannel(int fd) : fd_(fd) {}
  Written write(std::string_view bytes) override;
  std::optional<std::size_t> read(char* into, std::size_t size) override;
  std::string failure() const override;
  bool isTerminal() const override;

 private:
  int fd_;
  int error_ = 0;
};

// The standard streams of the command line and the locale's codeset they are written in.
// While it exists, a closed pipe is told by the write that meets it, not by a signal, so the
// command line ends in order (and quietly) when its reader goes away.
class PosixStreams {
 public:
  PosixStreams();
  ~PosixStreams();
  PosixStreams(const PosixStreams&) = delete;
  PosixStreams& operator=(const PosixStreams&) = delete;

  TextOutput& output() { return output_; }
  TextOutput& errors() { return errors_; }
  LineInput& input() { return input_; }
  const InputCodeset& codeset() const { return codeset_; }

 private:
  FdChannel in_;
  FdChannel out_;
  FdChannel err_;
  ChannelTextOutput output_;
  ChannelTextOutput errors_;
  ChannelLineInput input_;
  InputCodeset codeset_;
  void (*previousPipeAction_)(int);
};

}  // namespace wheelbase
