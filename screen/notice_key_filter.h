#pragma once

#include <optional>
#include <span>

#include "host/key_press.h"
#include "host/platform.h"

namespace wheelbase {

// The keys as the program gets them: while the display shows the too-small notice instead of
// the screen, every key is read and dropped, since nobody can see what it would do. The
// platform's waits go on underneath, so signals and resizes are served as ever; once the
// screen is back, keys count again.
class NoticeKeyFilter final : public KeySource {
 public:
  NoticeKeyFilter(KeySource& keys, const Display& display) : keys_(keys), display_(display) {}

  std::optional<KeyPress> takeKey() override { return takeOne(); }
  std::size_t takeKeys(std::span<KeyPress> into) override;
  void awaitKey() override;

 private:
  KeySource& keys_;
  const Display& display_;
};

}  // namespace wheelbase
