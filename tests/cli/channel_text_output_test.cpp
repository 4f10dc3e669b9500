#include "cli/channel_text_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Each write the channel was given, as it was given.
class RecordingChannel final : public ByteChannel {
 public:
  Written write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    return Written::All;
  }
  std::optional<std::size_t> read(char*, std::size_t) override { return std::nullopt; }
  std::string failure() const override { return {}; }
  std::vector<std::string> writes;
};

// Texts of every size around the buffer's reach the channel whole and in their order, in as
// few writes as the buffer allows: a text that does not fit sends what was buffered first.
// Each case one text a call, and again two a call, as a line is written in its parts.
TEST(ChannelTextOutput, TextsOfAnySizeArriveWholeInOrderAndInFewWrites) {
  constexpr std::size_t Block = 64 * 1024;
  const auto text = [](std::size_t size, char fill) { return std::string(size, fill); };
  const struct {
    const char* name;
    std::vector<std::string> texts;
    std::size_t mostWrites;  // to the channel, with the last flush
  } cases[] = {
      {"lines", std::vector<std::string>(100'000, "15.25\t37.5\n"), 100'000 * 12 / Block + 1},
      {"one byte short, then two", {text(Block - 1, 'a'), text(2, 'b'), text(1, 'c')}, 2},
      {"the buffer's size exactly", {text(Block, 'a'), text(1, 'b')}, 2},
      {"larger than the buffer after a line", {"5\t20.0\n", text(3 * Block, 'a'), "6\t"}, 3},
      {"two that fill the buffer but for six bytes, then seven",
       {text(Block - 10, 'a'), text(4, 'b'), text(6, 'c'), "x"},
       2},
      {"nothing", {"", "", ""}, 0},
  };
  for (const auto& c : cases) {
    for (const bool inPairs : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inPairs ? ", two a call" : ""));
      RecordingChannel channel;
      ChannelTextOutput output(channel, "standard output");
      std::string all;
      for (std::size_t i = 0; i < c.texts.size(); ++i) {
        if (inPairs && i + 1 < c.texts.size()) {
          output.writeBoth(c.texts[i], c.texts[i + 1]);
          all += c.texts[i];
          ++i;
        } else {
          output.write(c.texts[i]);
        }
        all += c.texts[i];
      }
      output.flush();
      std::string arrived;
      for (const std::string& write : channel.writes) {
        EXPECT_FALSE(write.empty()) << "an empty write";
        arrived += write;
      }
      EXPECT_TRUE(arrived == all) << "the bytes differ: " << arrived.size() << " of " << all.size();
      EXPECT_LE(channel.writes.size(), c.mostWrites);
    }
  }
}

}  // namespace
}  // namespace wheelbase
