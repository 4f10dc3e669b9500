// The screen drawn once per wait: a display that notes each operation, and a platform's wait
// that brings it up to date before it blocks, through the whole program flow.
#include "screen/deferred_display.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "flow/program_flow.h"
#include "host/event_waiter.h"
#include "host/local_time_source.h"
#include "screen/clock.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::ScriptedKeys;
using testing::ScriptExhausted;

// What a terminal shows: the rows and the cursor of the screen as last drawn.
struct Picture {
  std::vector<std::string> rows;
  ScreenPosition cursor;
  bool cursorVisible = false;
  friend bool operator==(const Picture&, const Picture&) = default;

  static Picture of(const TextScreen& screen) {
    Picture picture{{}, screen.cursorPosition(), screen.cursorVisible()};
    for (int row = 1; row <= screen.rows(); ++row)
      picture.rows.push_back(testing::rowText(screen, row));
    return picture;
  }
};

// A terminal in memory: each frame makes it show the screen as it is then.
class TerminalInMemory final : public DeferredDisplay {
 public:
  int frames = 0;
  Picture shown;

 private:
  void draw(const TextScreen& screen) override {
    ++frames;
    shown = Picture::of(screen);
  }
};

// What the terminal showed when the program blocked, against what the screen held then.
struct WaitSeen {
  int frames;  // drawn so far
  Picture shown;
  Picture screen;
};

// The platform's blocking wait on a clock of its own: a sleep lasts until its deadline, and a
// wait for keys brings the next batch of the script.
class ScriptedWaiter final : public EventWaiter {
 public:
  ScriptedWaiter(TerminalInMemory& terminal, std::vector<std::string> batches)
      : EventWaiter(terminal), terminal_(terminal), batches_(batches.begin(), batches.end()) {}

  void serveEvents() override {}
  Instant now() const override { return now_; }

  void watch(const TextScreen& screen) { screen_ = &screen; }
  std::deque<KeyPress> keys;
  std::vector<WaitSeen> waits;

 private:
  bool block(std::optional<Instant> deadline, bool forInput) override {
    waits.push_back({terminal_.frames, terminal_.shown, Picture::of(*screen_)});
    if (!forInput) {
      now_ = deadline.value_or(now_);
      return false;
    }
    if (batches_.empty()) throw ScriptExhausted{};
    for (const KeyPress key : ScriptedKeys::keysFor(batches_.front())) keys.push_back(key);
    batches_.pop_front();
    return true;
  }

  TerminalInMemory& terminal_;
  std::deque<std::string> batches_;
  const TextScreen* screen_ = nullptr;
  Instant now_{};
};

// A keyboard queue that blocks in the waiter, as every platform's does.
class WaitedKeys final : public KeySource {
 public:
  explicit WaitedKeys(ScriptedWaiter& waiter) : waiter_(waiter) {}
  std::optional<KeyPress> takeKey() override {
    if (waiter_.keys.empty()) return std::nullopt;
    const KeyPress key = waiter_.keys.front();
    waiter_.keys.pop_front();
    return key;
  }
  void awaitKey() override {
    while (waiter_.keys.empty()) waiter_.wait(std::nullopt, true);
  }

 private:
  ScriptedWaiter& waiter_;
};

// The whole flow run on these parts; each batch of keys comes at one wait for a key.
std::vector<WaitSeen> waitsOfARun(const std::vector<std::string>& batches) {
  TerminalInMemory terminal;
  ScriptedWaiter waiter(terminal, batches);
  WaitedKeys keys(waiter);
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal);
  waiter.watch(screen);
  Keyboard keyboard(keys, screen);
  LocalTimeSource time([] { return 0.0L; }, waiter);
  Clock clock(time);
  ProgramFlow(screen, keyboard, clock).run();
  return waiter.waits;
}

// Every screen change of the flow, one batch of keys at a time: each wait finds the terminal
// showing the whole screen, drawn in one frame since the last wait.
TEST(DeferredDisplay, EachScreenChangeOfTheFlowIsOneFrameDrawnBeforeTheWait) {
  const std::vector<std::string> batches = {
      "9",     "9", "\r",  // the title's entry, key by key, then the help
      "x",                 // back to the title
      "5.1\r",             // the result and the accuracy question
      "y",                 // the accuracy statement
      "x",                 // the run-again question under it
      "y",                 // the title again
      "5.1\r", "n",        // a result, then the run-again question
      "y",                 // the title after a result
      "0\r",               // out of range: the message, then the key line
      "x",                 // the accuracy question on a cleared screen
      "n",     "n",        // the farewell, and its pause
  };
  const std::vector<WaitSeen> waits = waitsOfARun(batches);
  ASSERT_EQ(waits.size(), batches.size() + 1);  // each batch's wait, then the farewell's pause
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i + 1));
    EXPECT_EQ(waits[i].frames, static_cast<int>(i + 1));
    EXPECT_EQ(waits[i].shown, waits[i].screen);
  }
}

// Keys already waiting are served without a frame between them; the next wait draws the screen
// as they left it.
TEST(DeferredDisplay, KeysTypedAheadAreServedWithoutFramesAndTheWaitAfterThemShowsAll) {
  struct Case {
    const char* name;
    std::vector<std::string> batches;
  };
  const Case cases[] = {
      {"a whole run in one paste", {"5.1\ryxn"}},
      {"the help and back, then a run", {"99\rx5.1\r", "nn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<WaitSeen> waits = waitsOfARun(c.batches);
    ASSERT_EQ(waits.size(), c.batches.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
      EXPECT_EQ(waits[i].frames, static_cast<int>(i + 1));
      EXPECT_EQ(waits[i].shown, waits[i].screen);
    }
  }
}

// A wait with nothing changed since the last draws nothing; one after a change draws once.
TEST(DeferredDisplay, AWaitDrawsOnlyWhatChangedSinceTheLastFrame) {
  TerminalInMemory terminal;
  ScriptedWaiter waiter(terminal, {});
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal);
  waiter.watch(screen);
  const Instant start = waiter.now();
  waiter.sleepUntil(start + std::chrono::seconds(1));
  EXPECT_EQ(terminal.frames, 0);  // nothing was ever shown
  screen.clearScreen();
  screen.writeText("Hi");
  EXPECT_EQ(terminal.frames, 0);  // noted, not drawn
  waiter.sleepUntil(start + std::chrono::seconds(2));
  waiter.sleepUntil(start + std::chrono::seconds(3));
  EXPECT_EQ(terminal.frames, 1);
  EXPECT_EQ(terminal.shown, Picture::of(screen));
}

}  // namespace
}  // namespace wheelbase
