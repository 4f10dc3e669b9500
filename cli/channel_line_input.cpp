/*
 * Reads blocks of bytes from a channel, decodes them into text_ and cuts that into lines from
 * taken_ on. The next block is read only when no whole line is left in the text. At the channel's
 * end the decoder is finished first, then the splitter, whose last line may have no line end.
 */
#include "cli/channel_line_input.h"

#include <algorithm>
#include <cstdint>

namespace wheelbase {

const InputLine* ChannelLineInput::nextLine() {
  const InputLine* line = nextInText();
  if (line && endsTyping(*line)) {
    linesEnded_ = true;
    return lastTyped(*line);
  }
  return line;
}

const InputLine* ChannelLineInput::lastTyped(const InputLine& line) {
  if (line.length == 1) return nullptr;
  lastTyped_ = line;
  lastTyped_.length = line.length - 1;
  lastTyped_.start =
      line.start.substr(0, std::min<std::uint64_t>(line.start.size(), lastTyped_.length));
  // The last character is known only where the whole line was kept: "5" before the ending
  // character gives length 1 and last '5'; a longer, cut line gets '\0'.
  lastTyped_.last = lastTyped_.start.size() == lastTyped_.length ? lastTyped_.start.back() : '\0';
  return &lastTyped_;
}

const InputLine* ChannelLineInput::nextInText() {
  while (!linesEnded_) {
    std::string_view rest = std::string_view(text_).substr(taken_);
    const InputLine* line = splitter_.take(rest);
    taken_ = text_.size() - rest.size();
    if (line) return line;
    text_.clear();
    taken_ = 0;
    if (inputEnded_) {
      linesEnded_ = true;
      return splitter_.finish();
    }
    readBlock();
  }
  return nullptr;
}

void ChannelLineInput::readBlock() {
  flushed_.flush();
  block_.resize(BlockSize);
  const std::optional<std::size_t> count = channel_.read(block_.data(), BlockSize);
  if (!count) throw StreamFailure("cannot read " + name_ + ": " + channel_.failure());
  if (*count == 0) {
    inputEnded_ = true;
    decoder_.finish(text_);
  } else {
    decoder_.decode(std::string_view(block_).substr(0, *count), text_);
  }
}

bool ChannelLineInput::endsTyping(const InputLine& line) const {
  return endOfTyping_ && line.length != 0 && line.last == *endOfTyping_;
}

}  // namespace wheelbase
