/*
 * Cuts a channel's bytes into lines: nextLine serves whatever whole line pending_ still holds, and
 * only when none is left drops the taken part and has readBlock append another block.
 */
#include "console/channel_line_input.h"

namespace wheelbase {

std::optional<std::string> ChannelLineInput::nextLine() {
  for (;;) {
    const std::size_t end = pending_.find('\n', taken_);
    // Once the input has ended, a last line without a line feed still counts; input that ends in a
    // line feed gives no empty line after it.
    if (end != std::string::npos || (ended_ && taken_ < pending_.size())) {
      const std::size_t stop = end != std::string::npos ? end : pending_.size();
      std::string line = pending_.substr(taken_, stop - taken_);
      taken_ = end != std::string::npos ? end + 1 : pending_.size();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (ended_) return std::nullopt;
    pending_.erase(0, taken_);
    taken_ = 0;
    if (!readBlock()) ended_ = true;
  }
}

// False at the end of the input.
bool ChannelLineInput::readBlock() {
  flushed_.flush();
  const std::size_t start = pending_.size();
  pending_.resize(start + BlockSize);
  const std::optional<std::size_t> count = channel_.read(pending_.data() + start, BlockSize);
  // Cut back before the throw, so a failed read leaves no filler bytes behind.
  pending_.resize(start + count.value_or(0));
  if (!count) throw StreamFailure("cannot read standard input: " + channel_.failure());
  return *count > 0;
}

}  // namespace wheelbase
