#pragma once

#include <optional>
#include <string>

#include "console/byte_channel.h"
#include "console/text_streams.h"

namespace wheelbase {

// Lines from a channel, read in blocks; before it waits for more input it flushes the
// output, so that each answer is out before the next value is awaited.
class ChannelLineInput final : public LineInput {
 public:
  ChannelLineInput(ByteChannel& channel, TextOutput& flushedBeforeWaiting)
      : channel_(channel), flushed_(flushedBeforeWaiting) {}
  std::optional<std::string> nextLine() override;

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  bool readBlock();

  ByteChannel& channel_;
  TextOutput& flushed_;
  std::string pending_;  // read but not yet taken: the start of the next line at most
  std::size_t taken_ = 0;
  bool ended_ = false;
};

}  // namespace wheelbase
