/*
 * Renders each frame into a borrowed buffer, sends it to the page in one write and empties the
 * buffer for the next.
 */
#include "platform/web/web_screen_output.h"

#include "platform/web/page.h"

namespace wheelbase {

WebScreenOutput::WebScreenOutput(const GlyphTable& glyphs, ScreenSize needed, std::string& buffer)
    : renderer_(glyphs, needed), out_(buffer) {
  renderer_.resize({TextScreen::MaxRows, TextScreen::MaxColumns});
}

WebScreenOutput::~WebScreenOutput() {
  out_.clear();
  // The missing frame comes before the hand-back, so the cursor is placed after the last text.
  if (behind()) renderer_.render(*screen(), out_);
  renderer_.handBack(screen(), HandBack::AtTheEnd, out_);
  Page::write(out_);
  out_.clear();
}

void WebScreenOutput::draw(const TextScreen& screen) {
  renderer_.render(screen, out_);
  Page::write(out_);
  out_.clear();
}

}  // namespace wheelbase
