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
  // `size`: of the buffer. A stream of answers wants a large one, to be sent in few writes; a
  // stream of messages, each flushed as it is written, needs room for one.
  static constexpr std::size_t ForAnswers = 64 * 1024;
  static constexpr std::size_t ForMessages = 1024;
  ChannelTextOutput(ByteChannel& channel, std::string_view name, std::size_t size = ForAnswers)
      : channel_(channel), name_(name), buffer_(new char[size]), size_(size) {}
  void write(std::string_view text) override;
  void writeBoth(std::string_view first, std::string_view second) override;
  void flush() override;
  bool isTerminal() const override { return channel_.isTerminal(); }

 private:
  // Sends the bytes to the channel at once.
  void send(std::string_view bytes);

  ByteChannel& channel_;
  std::string name_;
  // Of a fixed size, so that a line goes in with one copy and no test of a string's room; not
  // filled at start, so that a short run touches only the pages it writes.
  std::unique_ptr<char[]> buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace wheelbase
