#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "host/platform.h"
#include "platform/windows/console_key_queue.h"
#include "platform/windows/console_output.h"
#include "platform/windows/console_waiter.h"

namespace wheelbase {

// The keys from the console: its input records read into the queue of key presses; what they
// say of the window is passed on to the output. The console is read only when the queue is
// empty, so keys beyond a full queue wait in the console and a flood never grows the queue.
// `log`, if any, is told each key event read.
class ConsoleInput final : public KeySource {
 public:
  ConsoleInput(HANDLE input, ConsoleWaiter& waiter, ConsoleOutput& output, KeyBytesLog* log)
      : input_(input), waiter_(waiter), output_(output), log_(log) {}

  std::optional<KeyPress> takeKey() override;
  void awaitKey() override;

  // A record of the console in the plain types of the key queue.
  static ConsoleRecord plain(const INPUT_RECORD& record);

 private:
  void read();
  void logEvents(std::span<const ConsoleRecord> records);

  HANDLE input_;
  ConsoleWaiter& waiter_;
  ConsoleOutput& output_;
  KeyBytesLog* log_;
  ConsoleKeyQueue queue_;
};

}  // namespace wheelbase
