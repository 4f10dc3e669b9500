#pragma once

#include <string>

#include "console/platform.h"
#include "console/text_screen.h"
#include "vt/glyph_table.h"
#include "vt/vt_renderer.h"

namespace wheelbase {

// The text screen in the page's terminal widget: after every screen operation the renderer's
// bytes for what changed, in one write. The widget is always 80 by 25. The destructor hands
// the cursor back as at the end of the run.
class WebScreenOutput final : public Display {
 public:
  WebScreenOutput(const GlyphTable& glyphs, ScreenSize needed, std::string& buffer);
  ~WebScreenOutput() override;
  WebScreenOutput(const WebScreenOutput&) = delete;
  WebScreenOutput& operator=(const WebScreenOutput&) = delete;

  void show(const TextScreen& screen) override;

 private:
  VtRenderer renderer_;
  std::string& out_;
  const TextScreen* screen_ = nullptr;
};

}  // namespace wheelbase
