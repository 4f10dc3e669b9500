#pragma once

#include "host/platform.h"

namespace wheelbase {

class TextScreen;

// A display that draws the screen once per wait rather than once per operation: `show` only
// notes that the screen changed, and the frame goes out when the program next waits (every
// EventWaiter brings its display up to date before it blocks), so a burst of operations, a
// clearing and the whole title after it, costs one frame. What a hand-back, a repaint or the
// end of the run must show is drawn by the platform's display at that moment.
class DeferredDisplay : public Display {
 public:
  void show(const TextScreen& screen) final {
    screen_ = &screen;
    behind_ = true;
  }
  // Draws the screen if it changed since it was last drawn.
  void update() final {
    if (!behind_) return;
    behind_ = false;
    draw(*screen_);
  }

 protected:
  // The screen the program shows; null before its first operation.
  const TextScreen* screen() const { return screen_; }
  // Whether the terminal lacks some of what the screen shows.
  bool behind() const { return behind_; }
  // The screen drawn now, changed or not: the terminal's size changed or it was given back.
  void redraw() {
    if (screen_ == nullptr) return;
    behind_ = false;
    draw(*screen_);
  }
  // What the screen shows is on the terminal, drawn by other means (with the hand-back).
  void caughtUp() { behind_ = false; }

 private:
  // Sends what the terminal lacks of `screen`, now.
  virtual void draw(const TextScreen& screen) = 0;

  const TextScreen* screen_ = nullptr;
  bool behind_ = false;
};

}  // namespace wheelbase
