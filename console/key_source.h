#pragma once

#include <optional>

#include "console/key_press.h"

namespace wheelbase {

// The platform's keyboard queue: key presses in the order typed.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The oldest waiting key press, which is thereby taken; nothing when none waits. Never waits.
  virtual std::optional<KeyPress> takeKey() = 0;
  // Returns once a key press is waiting, without taking it. Blocks; never spins.
  virtual void awaitKey() = 0;
};

}  // namespace wheelbase
