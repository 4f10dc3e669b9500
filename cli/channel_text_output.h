#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/byte_channel.h"
#include "cli/text_streams.h"

namespace wheelbase {

// Text out to a channel through a buffer; a failed write throws StreamFailure naming the
// stream, or ReaderGone when nobody reads it any more.
class ChannelTextOutput final : public TextOutput {
 public:
  ChannelTextOutput(ByteChannel& channel, std::string_view name)
      : channel_(channel), name_(name), buffer_(new char[BufferSize]) {}
  void write(std::string_view text) override;
  void writeBoth(std::string_view first, std::string_view second) override;
  void flush() override;
  bool isTerminal() const override { return channel_.isTerminal(); }

 private:
  static constexpr std::size_t BufferSize = 64 * 1024;
  // Sends the bytes to the channel at once.
  void send(std::string_view bytes);

  ByteChannel& channel_;
  std::string name_;
  // Of a fixed size, so that a line goes in with one copy and no test of a string's room; not
  // filled at start, so that a short run touches only the pages it writes.
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace wheelbase
