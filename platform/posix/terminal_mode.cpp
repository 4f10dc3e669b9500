/*
 * Switches the terminal between the settings found at construction and raw ones. Where none could
 * be read, saved_ stays empty and resume() changes nothing; raw_ makes a second handBack() do
 * nothing.
 */
#include "platform/posix/terminal_mode.h"

#include <sys/ioctl.h>

namespace wheelbase {

TerminalMode::TerminalMode(int fd) : fd_(fd) {
  termios mode{};
  if (tcgetattr(fd_, &mode) == 0) saved_ = mode;
  resume();
  int waiting = 0;
  // Asked after resume(), because line editing may not count an unfinished line as readable.
  if (raw_ && ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0) {
    typedAhead_ = static_cast<std::size_t>(waiting);
  }
}

void TerminalMode::handBack() {
  if (!raw_) return;
  raw_ = false;
  tcsetattr(fd_, TCSANOW, &*saved_);
}

void TerminalMode::resume() {
  if (!saved_) return;
  termios raw = *saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON |
                                        IXOFF | PARMRK);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  // A blocking read returns once one byte is there, with no timer.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(fd_, TCSANOW, &raw);
  raw_ = true;
}

}  // namespace wheelbase
