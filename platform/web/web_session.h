/*
 * Ties the widget's port, display, waiter, key source and clock into one session, with the port
 * serving both output and keys.
 */
#pragma once

#include <string>

#include "host/local_time_source.h"
#include "host/platform.h"
#include "host/wall_clock.h"
#include "platform/web/web_waiter.h"
#include "platform/web/widget_port.h"
#include "vt/glyph_table.h"
#include "vt/vt_display.h"
#include "vt/vt_key_source.h"

namespace wheelbase {

// The page's terminal while the program runs in it; the destructor hands the cursor back.
class WebSession final : public TerminalSession {
 public:
  WebSession(const GlyphTable& glyphs, ScreenSize needed, std::string& buffer)
      : output_(port_, glyphs, needed, buffer),
        waiter_(output_),
        keys_(port_, waiter_, InputCodeset{}),
        time_(WallClock::localSecondsSinceMidnight, waiter_) {}

  Display& display() override { return output_; }
  KeySource& keys() override { return keys_; }
  TimeSource& time() override { return time_; }

 private:
  // The order matters: members are built from ones declared above them, and destruction runs in
  // reverse, so the port still exists while the display is destroyed.
  WidgetPort port_;
  VtDisplay output_;
  WebWaiter waiter_;
  VtKeySource keys_;
  LocalTimeSource time_;
};

}  // namespace wheelbase
