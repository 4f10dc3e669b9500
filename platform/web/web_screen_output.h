#pragma once

#include <string>

#include "host/platform.h"
#include "screen/deferred_display.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"
#include "vt/vt_renderer.h"

namespace wheelbase {

// The text screen in the page's terminal widget: when the program waits, the renderer's bytes
// for what changed since the last frame, in one write. The widget is always 80 by 25. The
// destructor draws what the widget still lacks and hands the cursor back as at the end of the
// run.
class WebScreenOutput final : public DeferredDisplay {
 public:
  WebScreenOutput(const GlyphTable& glyphs, ScreenSize needed, std::string& buffer);
  ~WebScreenOutput() override;
  WebScreenOutput(const WebScreenOutput&) = delete;
  WebScreenOutput& operator=(const WebScreenOutput&) = delete;

 private:
  void draw(const TextScreen& screen) override;

  VtRenderer renderer_;
  std::string& out_;
};

}  // namespace wheelbase
