#pragma once

#include <optional>
#include <span>

#include "host/event_waiter.h"
#include "host/input_codeset.h"
#include "host/platform.h"
#include "vt/byte_port.h"
#include "vt/key_decoder.h"

namespace wheelbase {

// The keys of a VT terminal: its bytes read from the port and decoded into the queue of key
// presses. The port is read only when the queue is empty, and one read brings at most
// QueueLimit bytes: keys beyond a full queue wait in the terminal, and a flood never grows the
// queue. Every platform whose terminal is a stream of bytes uses it as it is.
class VtKeySource final : public KeySource {
 public:
  // `codeset`: what the terminal's bytes above 127 mean. `log`, if any, gets every read as it
  // came.
  VtKeySource(BytePort& port, EventWaiter& waiter, const InputCodeset& codeset,
              KeyBytesLog* log = nullptr)
      : port_(port), waiter_(waiter), decoder_(codeset), log_(log) {}

  std::optional<KeyPress> takeKey() override { return takeOne(); }
  std::size_t takeKeys(std::span<KeyPress> into) override;
  void awaitKey() override;

 private:
  void read(bool ready);
  void expire();

  BytePort& port_;
  EventWaiter& waiter_;
  KeyDecoder decoder_;
  KeyBytesLog* log_;
};

}  // namespace wheelbase
