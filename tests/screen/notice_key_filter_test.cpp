#include "screen/notice_key_filter.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "screen/keyboard.h"
#include "screen/text_screen.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::ScriptedKeys;

// A display whose notice comes and goes as the terminal is resized.
class NoticeDisplay final : public Display {
 public:
  void show(const TextScreen&) override {}
  bool showsNotice() const override { return notice; }
  bool notice = false;
};

// Keys in batches, each typed on a terminal of its own size: a wait delivers the next batch and
// the resize that came with it, as the platform's wait serves a resize before it returns; an
// empty batch is a resize alone.
class ResizedKeys final : public KeySource {
 public:
  struct Batch {
    bool notice;
    std::string keys;
  };
  ResizedKeys(NoticeDisplay& display, const std::vector<Batch>& batches)
      : display_(display), keys_(keysOf(batches)) {
    for (const Batch& batch : batches) notices_.push_back(batch.notice);
    resize();
  }
  std::optional<KeyPress> takeKey() override { return keys_.takeKey(); }
  void awaitKey() override {
    if (keys_.waiting() == 0) resize();
    keys_.awaitKey();
  }

 private:
  static std::vector<std::vector<KeyPress>> keysOf(const std::vector<Batch>& batches) {
    std::vector<std::vector<KeyPress>> keys;
    for (const Batch& batch : batches) keys.push_back(ScriptedKeys::keysFor(batch.keys));
    return keys;
  }
  void resize() {
    if (notices_.empty()) throw testing::ScriptExhausted{};
    display_.notice = notices_.front();
    notices_.pop_front();
  }
  NoticeDisplay& display_;
  ScriptedKeys keys_;
  std::deque<bool> notices_;
};

struct FilterCase {
  const char* name;
  std::vector<ResizedKeys::Batch> batches;
  std::string read;  // what an entry of that many keys reads
};

void PrintTo(const FilterCase& c, std::ostream* out) {
  *out << c.name;
}

class NoticeKeyFilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NoticeKeyFilterTable, KeysCountOnlyWhileTheScreenIsShown) {
  NoticeDisplay display;
  ResizedKeys platform(display, GetParam().batches);
  NoticeKeyFilter keys(platform, display);
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, display);
  Keyboard keyboard(keys, screen);
  EXPECT_EQ(keyboard.readKeys(static_cast<std::int16_t>(GetParam().read.size())), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, NoticeKeyFilterTable,
    ::testing::Values(
        FilterCase{"ShownScreen", {{false, "5.1\r"}}, "5.1\r"},
        // A calculation and both answers typed on a small terminal do nothing unseen.
        FilterCase{"TypedBehindTheNotice", {{true, "5.1\rnn"}, {false, "7"}}, "7"},
        FilterCase{"NoticeComesAndGoes", {{false, "1"}, {true, "23"}, {false, "4"}}, "14"},
        FilterCase{"NoticeOnManyWaits", {{true, "a"}, {true, "b"}, {true, ""}, {false, "c"}}, "c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeKeyFilter, APollBehindTheNoticeTakesAndDropsEveryWaitingKey) {
  NoticeDisplay display;
  display.notice = true;
  ScriptedKeys platform({ScriptedKeys::keysFor("5.1\r")});
  NoticeKeyFilter keys(platform, display);
  EXPECT_FALSE(keys.takeKey());
  EXPECT_EQ(platform.waiting(), 0u);
}

}  // namespace
}  // namespace wheelbase
