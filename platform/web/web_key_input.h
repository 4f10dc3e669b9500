#pragma once

#include <cstddef>
#include <optional>

#include "host/event_waiter.h"
#include "host/platform.h"
#include "vt/key_decoder.h"

namespace wheelbase {

// The keys from the page's terminal widget: the bytes it sends for them (UTF-8, and the
// sequences of a VT terminal for the keys without a character) decoded into the queue of key
// presses. The widget's input is taken only when the queue is empty, so a paste never grows
// the queue past what one take brings.
class WebKeyInput final : public KeySource {
 public:
  explicit WebKeyInput(EventWaiter& waiter) : waiter_(waiter), decoder_(InputCodeset{}) {}

  std::optional<KeyPress> takeKey() override;
  void awaitKey() override;

 private:
  void take();

  EventWaiter& waiter_;
  KeyDecoder decoder_;
};

}  // namespace wheelbase
