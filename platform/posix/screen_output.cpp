/*
 * Puts the text screen on the terminal: the renderer fills out_, one write sends it, and out_ is
 * cleared for the next update. Two flags guard the hand-back: handedBack_ keeps it from happening
 * twice before a resume, and lost_ keeps it from writing to a terminal that has failed.
 */
#include "platform/posix/screen_output.h"

#include <sys/ioctl.h>

namespace wheelbase {

ScreenOutput::ScreenOutput(int fd, TerminalWriter& writer, const GlyphTable& glyphs,
                           ScreenSize needed, std::string& buffer)
    : fd_(fd), writer_(writer), renderer_(glyphs, needed), out_(buffer) {
  readSize();
}

void ScreenOutput::draw(const TextScreen& screen) {
  renderer_.render(screen, out_);
  send();
}

void ScreenOutput::repaint() {
  readSize();
  redraw();
}

void ScreenOutput::handBack(HandBack how) {
  if (handedBack_ || lost_) return;
  handedBack_ = true;
  out_.clear();
  if (behind()) renderer_.render(*screen(), out_);
  caughtUp();
  renderer_.handBack(screen(), how, out_);
  writer_.write(out_);
  out_.clear();
}

void ScreenOutput::resume() {
  handedBack_ = false;
  renderer_.invalidate();
  repaint();
}

// A terminal that cannot tell its size is taken to hold the whole grid.
void ScreenOutput::readSize() {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    renderer_.resize({size.ws_row, size.ws_col});
  } else {
    renderer_.resize({TextScreen::MaxRows, TextScreen::MaxColumns});
  }
}

void ScreenOutput::send() {
  const bool sent = writer_.write(out_);
  out_.clear();
  if (sent) return;
  // Set before the throw, so that the destructor's handBack, run as the stack unwinds, writes
  // nothing.
  lost_ = true;
  throw RunInterrupted::terminalLost();
}

}  // namespace wheelbase
