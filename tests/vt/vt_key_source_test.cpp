#include "vt/vt_key_source.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/fake_port.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using namespace std::chrono_literals;
using testing::FakePort;

// A wait for input brings the next burst of bytes to the port, a millisecond on; with none
// left it lasts to its deadline.
class BurstWaiter final : public EventWaiter {
 public:
  BurstWaiter(Display& display, FakePort& port, std::vector<std::string> bursts)
      : EventWaiter(display), port_(port), bursts_(bursts.begin(), bursts.end()) {}

  void serveEvents() override {}
  Instant now() const override { return now_; }

  std::vector<std::optional<Instant>> deadlines;  // of each wait, in order

 private:
  bool block(std::optional<Instant> deadline, bool forInput) override {
    deadlines.push_back(deadline);
    if (forInput && !bursts_.empty()) {
      port_.sent += bursts_.front();
      bursts_.pop_front();
      now_ += 1ms;
      return true;
    }
    if (!deadline) throw testing::ScriptExhausted{};
    now_ = *deadline;
    return false;
  }

  FakePort& port_;
  std::deque<std::string> bursts_;
  Instant now_{};
};

class Log final : public KeyBytesLog {
 public:
  void bytesRead(std::string_view bytes) override { reads.emplace_back(bytes); }
  std::vector<std::string> reads;
};

struct VtKeySourceTest : ::testing::Test {
  explicit VtKeySourceTest(std::vector<std::string> bursts = {})
      : waiter(display, port, std::move(bursts)) {}

  testing::CountingDisplay display;
  FakePort port;
  BurstWaiter waiter;
  Log log;
  VtKeySource keys{port, waiter, InputCodeset{}, &log};
};

KeyPress character(char c) {
  return {static_cast<std::uint8_t>(c), ScanCode::None};
}

// Keys already typed are taken without a wait; the port is read again only once the queue is
// empty, and one read brings at most the queue's bound, so a flood waits in the terminal.
TEST_F(VtKeySourceTest, ThePortIsReadOnlyWhenTheQueueIsEmptyAndAtMostItsBoundAtOnce) {
  port.sent = "ab";
  EXPECT_EQ(keys.takeKey(), character('a'));
  port.sent = "c";
  EXPECT_EQ(keys.takeKey(), character('b'));
  EXPECT_EQ(port.sent, "c");
  EXPECT_EQ(keys.takeKey(), character('c'));
  EXPECT_EQ(keys.takeKey(), std::nullopt);

  port.sent = std::string(KeySource::QueueLimit + 10, '1');
  EXPECT_EQ(keys.takeKey(), character('1'));
  EXPECT_EQ(port.sent.size(), 10u);
  EXPECT_TRUE(waiter.deadlines.empty());
  EXPECT_EQ(log.reads,
            (std::vector<std::string>{"ab", "c", std::string(KeySource::QueueLimit, '1')}));
}

// A batch takes the keys queued, as many as it has room for; the rest stay queued, and the port
// is read again only once none is.
TEST_F(VtKeySourceTest, ABatchTakesTheQueuedKeysUpToItsRoom) {
  port.sent = "abcd";
  std::array<KeyPress, 3> batch{};
  EXPECT_EQ(keys.takeKeys(batch), 3u);
  EXPECT_EQ(batch, (std::array{character('a'), character('b'), character('c')}));
  port.sent = "e";
  EXPECT_EQ(keys.takeKeys(batch), 1u);
  EXPECT_EQ(batch[0], character('d'));
  EXPECT_EQ(keys.takeKeys(batch), 1u);
  EXPECT_EQ(batch[0], character('e'));
  EXPECT_EQ(keys.takeKeys(batch), 0u);
  EXPECT_EQ(log.reads, (std::vector<std::string>{"abcd", "e"}));
}

struct EscapeAloneTest : VtKeySourceTest {
  EscapeAloneTest() : VtKeySourceTest({"\x1b"}) {}
};

// Esc alone is Esc once no further byte has come for the Esc timeout: the wait after it lasts
// exactly that long, and the key is there when the wait ends.
TEST_F(EscapeAloneTest, EscAloneIsEscAfterOneWaitOfTheTimeout) {
  keys.awaitKey();
  EXPECT_EQ(keys.takeKey(), (KeyPress{27, ScanCode::Esc}));
  ASSERT_EQ(waiter.deadlines.size(), 2u);
  EXPECT_EQ(waiter.deadlines[0], std::nullopt);
  EXPECT_EQ(waiter.deadlines[1], Instant{} + 1ms + KeyDecoder::EscapeTimeout);
  EXPECT_EQ(display.shows, 0);
}

}  // namespace
}  // namespace wheelbase
