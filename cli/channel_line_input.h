#pragma once

#include <optional>
#include <string>

#include "cli/byte_channel.h"
#include "cli/input_decoder.h"
#include "cli/line_splitter.h"
#include "cli/text_streams.h"

namespace wheelbase {

// Lines from a channel, read in blocks, in whichever encoding and with whichever line ends
// the input has (InputDecoder, LineSplitter). Before it waits for more input it flushes the
// output, so that each answer is out before the next value is awaited.
class ChannelLineInput final : public LineInput {
 public:
  // `endOfTyping`: a line of this character alone ends the input as its end does (Ctrl+Z
  // where a console's typed input ends that way); nothing where no such line exists.
  ChannelLineInput(ByteChannel& channel, TextOutput& flushedBeforeWaiting,
                   std::optional<char> endOfTyping = std::nullopt)
      : channel_(channel), flushed_(flushedBeforeWaiting), endOfTyping_(endOfTyping) {}
  const InputLine* nextLine() override;

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  const InputLine* nextInText();
  void readBlock();
  bool endsTyping(const InputLine& line) const;

  ByteChannel& channel_;
  TextOutput& flushed_;
  std::optional<char> endOfTyping_;
  InputDecoder decoder_;
  LineSplitter splitter_;
  std::string block_;  // the bytes of the last read
  std::string text_;   // their text, from `taken_` on not yet cut into lines
  std::size_t taken_ = 0;
  bool inputEnded_ = false;  // the channel is at its end
  bool linesEnded_ = false;  // and its last line was given
};

}  // namespace wheelbase
