#pragma once

namespace wheelbase {

class TextScreen;

// Where the text screen shows itself: called at the end of every screen operation, so what
// an operation wrote is on the display when it returns.
class Display {
 public:
  virtual ~Display() = default;
  virtual void show(const TextScreen& screen) = 0;
};

}  // namespace wheelbase
