/*
 * Each update is built in the shared buffer, written in one call and cleared; two flags decide
 * whether a hand-back still writes.
 */
#include "vt/vt_display.h"

namespace wheelbase {

VtDisplay::VtDisplay(BytePort& port, const GlyphTable& glyphs, ScreenSize needed,
                     std::string& buffer)
    : port_(port), renderer_(glyphs, needed), out_(buffer) {
  renderer_.resize(port_.size());
}

void VtDisplay::draw(const TextScreen& screen) {
  renderer_.render(screen, out_);
  send();
}

void VtDisplay::repaint() {
  renderer_.resize(port_.size());
  redraw();
}

void VtDisplay::handBack(HandBack how) {
  if (handedBack_ || lost_) return;
  handedBack_ = true;
  out_.clear();
  if (behind()) renderer_.render(*screen(), out_);
  caughtUp();
  renderer_.handBack(screen(), how, out_);
  // The result is ignored because the destructor comes through here and must not throw.
  port_.write(out_);
  out_.clear();
}

void VtDisplay::resume() {
  handedBack_ = false;
  // Resizing alone would still trust the old modes and cursor visibility.
  renderer_.invalidate();
  repaint();
}

void VtDisplay::send() {
  const bool sent = port_.write(out_);
  out_.clear();
  if (sent) return;
  // Set before the throw, so the destructor's hand-back writes nothing during unwinding.
  lost_ = true;
  throw RunInterrupted::terminalLost();
}

}  // namespace wheelbase
