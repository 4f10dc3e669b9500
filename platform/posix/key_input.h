#pragma once

#include <cstddef>
#include <optional>

#include "host/platform.h"
#include "platform/posix/waiter.h"
#include "vt/key_decoder.h"

namespace wheelbase {

// The keys from the terminal: its bytes read and decoded into the queue of key presses.
// The terminal is read only when the queue is empty, and one read brings at most QueueLimit
// bytes: keys beyond a full queue wait in the terminal, and a flood never grows the queue.
class KeyInput final : public KeySource {
 public:
  // `typedAhead`: the bytes waiting when the terminal became raw, typed while its line
  // editing was on: among them a LF is an Enter. `log`, if any, gets every read as it came.
  KeyInput(int fd, const InputCodeset& codeset, std::size_t typedAhead, Waiter& waiter,
           KeyBytesLog* log = nullptr)
      : fd_(fd), decoder_(codeset), waiter_(waiter), cookedLeft_(typedAhead), log_(log) {}

  std::optional<KeyPress> takeKey() override;
  void awaitKey() override;

 private:
  void read();
  void expire();

  int fd_;
  KeyDecoder decoder_;
  Waiter& waiter_;
  std::size_t cookedLeft_;
  KeyBytesLog* log_;
};

}  // namespace wheelbase
