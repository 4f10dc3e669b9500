#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/platform.h"
#include "screen/text_screen.h"

namespace wheelbase::testing {

// The characters of one row, as code page 437 bytes.
inline std::string rowText(const TextScreen& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.columns(); ++column) {
    text += static_cast<char>(screen.cell(row, column).code);
  }
  return text;
}

// A row as it should read: `text` from `column` on, blanks elsewhere.
inline std::string rowWith(int column, std::string_view text, int width = 80) {
  std::string row(static_cast<std::size_t>(width), ' ');
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

// Thrown when a scripted source has nothing more to give: the code under test waited for
// more than the test planned.
struct ScriptExhausted {};

class CountingDisplay final : public Display {
 public:
  void show(const TextScreen&) override { ++shows; }
  int shows = 0;
};

// Keys in batches: the first batch is typed ahead; each wait delivers the next batch, and an
// empty batch is a wake-up without a key.
class ScriptedKeys final : public KeySource {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::vector<std::vector<KeyPress>> batches) {
    for (auto& batch : batches) batches_.push_back(std::move(batch));
    if (!batches_.empty()) deliver();
  }
  // Keys for each character of `text`, in one batch per wait, or all typed ahead.
  static std::vector<KeyPress> keysFor(std::string_view text) {
    std::vector<KeyPress> keys;
    for (const char c : text) keys.push_back({static_cast<std::uint8_t>(c), ScanCode::None});
    return keys;
  }

  std::optional<KeyPress> takeKey() override {
    if (queue_.empty()) return std::nullopt;
    const KeyPress key = queue_.front();
    queue_.pop_front();
    return key;
  }
  void awaitKey() override {
    if (!queue_.empty()) return;
    ++waits;
    if (batches_.empty()) throw ScriptExhausted{};
    deliver();
  }
  std::size_t waiting() const { return queue_.size(); }
  // Keys typed now, behind those queued, as if typed while the program did something else.
  void typeNow(const std::vector<KeyPress>& keys) {
    queue_.insert(queue_.end(), keys.begin(), keys.end());
  }
  int waits = 0;  // the awaits that found no key queued, and so waited

 private:
  void deliver() {
    for (const KeyPress key : batches_.front()) queue_.push_back(key);
    batches_.pop_front();
  }
  std::deque<std::vector<KeyPress>> batches_;
  std::deque<KeyPress> queue_;
};

// A clock that reads a list of readings, then goes on from the last by each sleep.
class FakeTimeSource final : public TimeSource {
 public:
  explicit FakeTimeSource(std::vector<long double> readings)
      : readings_(readings.begin(), readings.end()) {}
  long double secondsSinceMidnight() override {
    ++reads;
    if (readings_.size() > 1) {
      const long double reading = readings_.front();
      readings_.pop_front();
      return last_ = reading;
    }
    return last_ = readings_.front();
  }
  void sleepFor(std::chrono::nanoseconds duration) override {
    slept += duration;
    if (whileSleeping) std::exchange(whileSleeping, nullptr)();
    if (readings_.size() == 1) {
      long double next = readings_.front() + std::chrono::duration<long double>(duration).count();
      if (next >= 86400) next -= 86400;
      readings_.front() = next;
    }
  }
  long double lastReading() const { return last_; }
  int reads = 0;
  std::chrono::nanoseconds slept{0};
  std::function<void()> whileSleeping;  // done in the next sleep, once

 private:
  std::deque<long double> readings_;
  long double last_ = 0;
};

// A session on the in-memory parts; destroying it counts as handing the terminal back.
class FakeSession final : public TerminalSession {
 public:
  FakeSession(Display& display, KeySource& keys, TimeSource& time, int& handedBack)
      : display_(display), keys_(keys), time_(time), handedBack_(handedBack) {}
  ~FakeSession() override { ++handedBack_; }
  Display& display() override { return display_; }
  KeySource& keys() override { return keys_; }
  TimeSource& time() override { return time_; }

 private:
  Display& display_;
  KeySource& keys_;
  TimeSource& time_;
  int& handedBack_;
};

class FakePlatform final : public Platform {
 public:
  FakePlatform(Display& display, KeySource& keys, TimeSource& time)
      : display_(display), keys_(keys), time_(time) {}
  std::optional<std::string> terminalProblem() override { return problem; }
  bool reserveMemory() override { return memoryGranted; }
  void writeStandardOutput(std::string_view text) override { standardOutput += text; }
  void writeStandardError(std::string_view text) override {
    standardError += text;
    if (handedBack == 0) ++writtenOnTheTerminal;
  }
  std::unique_ptr<TerminalSession> takeOver() override {
    if (refusal) throw StartUpFailure(*refusal);
    ++takenOver;
    return std::make_unique<FakeSession>(display_, keys_, time_, handedBack);
  }
  void ended(RunEnd how) override {
    ends.push_back(how);
    if (handedBack != takenOver) ++endedOnTheTerminal;
  }

  std::optional<std::string> problem;
  bool memoryGranted = true;
  std::optional<std::string> refusal;  // why taking the terminal over fails
  std::string standardOutput;
  std::string standardError;
  int takenOver = 0;
  int handedBack = 0;
  int writtenOnTheTerminal = 0;  // lines on standard error while the terminal was taken over
  std::vector<RunEnd> ends;      // how each run ended, as the platform was told
  int endedOnTheTerminal = 0;    // told so before the terminal was handed back

 private:
  Display& display_;
  KeySource& keys_;
  TimeSource& time_;
};

// A display that keeps a copy of what it was last shown, as a terminal would.
class CopyingDisplay : public Display {
 public:
  void show(const TextScreen& screen) override {
    rows.clear();
    for (int row = 1; row <= screen.rows(); ++row) rows.push_back(rowText(screen, row));
    cursor = screen.cursorPosition();
    cursorVisible = screen.cursorVisible();
  }
  std::vector<std::string> rows;  // from row 1, as code page 437 bytes
  ScreenPosition cursor;
  bool cursorVisible = false;
};

}  // namespace wheelbase::testing
