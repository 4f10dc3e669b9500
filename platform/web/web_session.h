#pragma once

#include <string>

#include "host/local_time_source.h"
#include "host/platform.h"
#include "host/wall_clock.h"
#include "platform/web/web_key_input.h"
#include "platform/web/web_screen_output.h"
#include "platform/web/web_waiter.h"
#include "vt/glyph_table.h"

namespace wheelbase {

// The page's terminal while the program runs in it; the destructor hands the cursor back.
class WebSession final : public TerminalSession {
 public:
  WebSession(const GlyphTable& glyphs, ScreenSize needed, std::string& buffer)
      : output_(glyphs, needed, buffer),
        waiter_(output_),
        keys_(waiter_),
        time_(WallClock::localSecondsSinceMidnight(), waiter_) {}

  Display& display() override { return output_; }
  KeySource& keys() override { return keys_; }
  TimeSource& time() override { return time_; }

 private:
  WebScreenOutput output_;
  WebWaiter waiter_;
  WebKeyInput keys_;
  LocalTimeSource time_;
};

}  // namespace wheelbase
