#pragma once

#include <string>

#include "host/platform.h"
#include "platform/posix/terminal_writer.h"
#include "screen/deferred_display.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"
#include "vt/vt_renderer.h"

namespace wheelbase {

// The text screen on the terminal: when the program waits, the renderer's bytes for what
// changed since the last frame go out in one write, which never blocks an ending signal
// (TerminalWriter). A write that fails means the terminal is gone: the run ends with
// RunInterrupted. The destructor hands the cursor back as at the end of the run.
class ScreenOutput final : public DeferredDisplay {
 public:
  // `buffer` holds the bytes of one update; reserved at start, so drawing allocates nothing.
  ScreenOutput(int fd, TerminalWriter& writer, const GlyphTable& glyphs, ScreenSize needed,
               std::string& buffer);
  ~ScreenOutput() override { handBack(HandBack::AtTheEnd); }
  ScreenOutput(const ScreenOutput&) = delete;
  ScreenOutput& operator=(const ScreenOutput&) = delete;

  bool showsNotice() const override { return renderer_.tooSmall(); }
  // The terminal's size read again and the screen drawn in full: after a resize.
  void repaint();
  // What the terminal still lacks of the screen, then the cursor visible where `how` puts it;
  // at the end, the screen's text in place of the too-small notice; in one write. Once until
  // the next resume; never fails: a terminal that is gone gets nothing.
  void handBack(HandBack how);
  // The terminal is ours again after a while with another program: drawn anew in full.
  void resume();

 private:
  void draw(const TextScreen& screen) override;
  void readSize();
  void send();

  int fd_;
  TerminalWriter& writer_;
  VtRenderer renderer_;
  std::string& out_;
  bool handedBack_ = false;
  bool lost_ = false;
};

}  // namespace wheelbase
