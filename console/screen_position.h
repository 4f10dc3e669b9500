#pragma once

namespace wheelbase {

// A place on the screen, counted from 1 at the top left.
struct ScreenPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const ScreenPosition&, const ScreenPosition&) = default;
};

}  // namespace wheelbase
