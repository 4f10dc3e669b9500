#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/input_decoder.h"
#include "cli/line_splitter.h"
#include "cli/text_streams.h"
#include "host/byte_source.h"

namespace wheelbase {

// Lines from a channel (a standard stream, a file), read in blocks, in whichever encoding and
// with whichever line ends the input has (InputDecoder, LineSplitter). Before it waits for
// more input it flushes the output, so that each answer is out before the next value is
// awaited.
class ChannelLineInput final : public LineInput {
 public:
  // `endOfTyping`: this character at a line's end ends the input after the rest of that line,
  // as a console's typed input ends with Ctrl+Z (alone or after a value) and Enter; nothing
  // where no such character exists. `name`: the input, as a failure to read it names it.
  ChannelLineInput(ByteSource& channel, TextOutput& flushedBeforeWaiting,
                   std::optional<char> endOfTyping = std::nullopt,
                   std::string name = "standard input")
      : channel_(channel),
        flushed_(flushedBeforeWaiting),
        endOfTyping_(endOfTyping),
        name_(std::move(name)) {}
  const InputLine* nextLine() override;

 private:
  static constexpr std::size_t BlockSize = 64 * 1024;
  const InputLine* nextInText();
  void readBlock();
  bool endsTyping(const InputLine& line) const;
  // The line without the character that ended the typing; nothing when that was all of it.
  const InputLine* lastTyped(const InputLine& line);

  ByteSource& channel_;
  TextOutput& flushed_;
  std::optional<char> endOfTyping_;
  std::string name_;
  InputLine lastTyped_;  // the line that ended the typing, without its end
  InputDecoder decoder_;
  LineSplitter splitter_;
  std::string block_;  // the bytes of the last read
  std::string text_;   // their text, from `taken_` on not yet cut into lines
  std::size_t taken_ = 0;
  bool inputEnded_ = false;  // the channel is at its end
  bool linesEnded_ = false;  // and its last line was given
};

}  // namespace wheelbase
