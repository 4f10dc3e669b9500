#pragma once

#include <string>

#include "host/platform.h"
#include "screen/deferred_display.h"
#include "screen/text_screen.h"
#include "vt/byte_port.h"
#include "vt/glyph_table.h"
#include "vt/vt_renderer.h"

namespace wheelbase {

// The text screen on a VT terminal reached over a byte port: when the program waits, the
// renderer's bytes for what changed since the last frame go out in one write. A write that
// fails means the terminal is gone: the run ends with RunInterrupted. The destructor hands the
// cursor back as at the end of the run. Every platform whose terminal is a stream of bytes
// uses it as it is.
class VtDisplay final : public DeferredDisplay {
 public:
  // `buffer` holds the bytes of one update; reserved at start, so drawing allocates nothing.
  VtDisplay(BytePort& port, const GlyphTable& glyphs, ScreenSize needed, std::string& buffer);
  ~VtDisplay() override { handBack(HandBack::AtTheEnd); }
  VtDisplay(const VtDisplay&) = delete;
  VtDisplay& operator=(const VtDisplay&) = delete;

  bool showsNotice() const override { return renderer_.tooSmall(); }
  // The terminal's size asked again and the screen drawn in full: after a resize.
  void repaint();
  // What the terminal still lacks of the screen, then the cursor visible where `how` puts it;
  // at the end, the screen's text in place of the too-small notice; in one write. Once until
  // the next resume; never fails: a terminal that is gone gets nothing.
  void handBack(HandBack how);
  // The terminal is ours again after a while with another program: drawn anew in full.
  void resume();

 private:
  void draw(const TextScreen& screen) override;
  void send();

  BytePort& port_;
  VtRenderer renderer_;
  std::string& out_;
  bool handedBack_ = false;
  bool lost_ = false;
};

}  // namespace wheelbase
