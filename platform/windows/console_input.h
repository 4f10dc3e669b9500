#pragma once

#include <windows.h>

#include <cstddef>
#include <deque>
#include <optional>

#include "console/platform.h"
#include "platform/windows/console_output.h"
#include "platform/windows/console_waiter.h"

namespace wheelbase {

// The keys from the console: its input records read and translated into the queue of key
// presses; a window size record repaints. The console is read only when the queue is empty,
// so keys beyond a full queue wait in the console and a flood never grows the queue.
class ConsoleInput final : public KeySource {
 public:
  static constexpr std::size_t QueueLimit = 4096;

  ConsoleInput(HANDLE input, ConsoleWaiter& waiter, ConsoleOutput& output)
      : input_(input), waiter_(waiter), output_(output) {}

  std::optional<KeyPress> takeKey() override;
  void awaitKey() override;

 private:
  void read();

  HANDLE input_;
  ConsoleWaiter& waiter_;
  ConsoleOutput& output_;
  std::deque<KeyPress> queue_;
};

}  // namespace wheelbase
