#pragma once

#include <string>
#include <string_view>

#include "console/byte_channel.h"
#include "console/text_streams.h"

namespace wheelbase {

// Text out to a channel through a buffer; a failed write throws StreamFailure naming the
// stream, or ReaderGone when nobody reads it any more.
class ChannelTextOutput final : public TextOutput {
 public:
  ChannelTextOutput(ByteChannel& channel, std::string_view name) : channel_(channel), name_(name) {}
  void write(std::string_view text) override;
  void flush() override;
  bool isTerminal() const override { return channel_.isTerminal(); }

 private:
  static constexpr std::size_t BufferSize = 64 * 1024;
  ByteChannel& channel_;
  std::string name_;
  std::string buffer_;
};

}  // namespace wheelbase
