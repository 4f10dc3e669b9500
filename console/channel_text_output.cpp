/*
 * Gathers text and hands it to the channel in one write, once 65536 bytes have collected or flush
 * is called.
 */
#include "console/channel_text_output.h"

namespace wheelbase {

void ChannelTextOutput::write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= BufferSize) flush();
}

void ChannelTextOutput::flush() {
  if (buffer_.empty()) return;
  const ByteChannel::Written written = channel_.write(buffer_);
  // Emptied before the result is looked at, so a later flush does not send the text of a failed
  // write again.
  buffer_.clear();
  switch (written) {
    case ByteChannel::Written::All:
      return;
    case ByteChannel::Written::ReaderGone:
      throw ReaderGone();
    case ByteChannel::Written::Failed:
      throw StreamFailure("cannot write " + name_ + ": " + channel_.failure());
  }
}

}  // namespace wheelbase
