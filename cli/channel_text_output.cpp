/*
 * Gathers text in a buffer of fixed size and sends it when the next piece does not fit or a flush
 * is asked for. Buffered text goes out before a piece that bypasses the buffer, which keeps the
 * order. A write that did not succeed leaves as an exception.
 */
#include "cli/channel_text_output.h"

#include <algorithm>

namespace wheelbase {

void ChannelTextOutput::write(std::string_view text) {
  if (text.size() > size_ - used_) {
    flush();
    if (text.size() > size_) {
      send(text);  // larger than the buffer: no use copying it in pieces
      return;
    }
  }
  std::copy(text.begin(), text.end(), buffer_.get() + used_);
  used_ += text.size();
}

void ChannelTextOutput::writeBoth(std::string_view first, std::string_view second) {
  if (first.size() + second.size() > size_ - used_) {
    write(first);
    write(second);
    return;
  }
  char* const end = std::copy(first.begin(), first.end(), buffer_.get() + used_);
  std::copy(second.begin(), second.end(), end);
  used_ += first.size() + second.size();
}

void ChannelTextOutput::flush() {
  if (used_ == 0) return;
  const std::string_view buffered(buffer_.get(), used_);
  // Emptied before sending, so that a flush after a failed write does not send these bytes twice.
  used_ = 0;
  send(buffered);
}

void ChannelTextOutput::send(std::string_view bytes) {
  switch (channel_.write(bytes)) {
    case ByteChannel::Written::All:
      return;
    case ByteChannel::Written::ReaderGone:
      throw ReaderGone();
    case ByteChannel::Written::Failed:
      throw StreamFailure("cannot write " + name_ + ": " + channel_.failure());
  }
}

}  // namespace wheelbase
