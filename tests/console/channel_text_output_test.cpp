#include "console/channel_text_output.h"

#include <gtest/gtest.h>

#include <string>

namespace wheelbase {
namespace {

class OutcomeChannel final : public ByteChannel {
 public:
  explicit OutcomeChannel(Written outcome) : outcome_(outcome) {}
  Written write(std::string_view bytes) override {
    written += bytes;
    return outcome_;
  }
  std::optional<std::size_t> read(char*, std::size_t) override { return std::nullopt; }
  std::string failure() const override { return "No space left on device"; }
  std::string written;

 private:
  Written outcome_;
};

// A reader gone is told apart from a failure, so that the command line can end quietly on
// the one and with a message on the other.
TEST(ChannelTextOutput, AFailedWriteSaysWhetherTheReaderWentAway) {
  const struct {
    ByteChannel::Written outcome;
    std::string thrown;  // what the flush threw, or nothing
  } cases[] = {
      {ByteChannel::Written::All, ""},
      {ByteChannel::Written::ReaderGone, "ReaderGone"},
      {ByteChannel::Written::Failed,
       "StreamFailure: cannot write standard output: No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thrown);
    OutcomeChannel channel(c.outcome);
    ChannelTextOutput output(channel, "standard output");
    output.write("5\t20.0\n");
    EXPECT_EQ(channel.written, "") << "buffered until flushed";
    std::string thrown;
    try {
      output.flush();
    } catch (const ReaderGone&) {
      thrown = "ReaderGone";
    } catch (const StreamFailure& failure) {
      thrown = "StreamFailure: " + std::string(failure.what());
    }
    EXPECT_EQ(thrown, c.thrown);
    EXPECT_EQ(channel.written, "5\t20.0\n");
  }
}

}  // namespace
}  // namespace wheelbase
