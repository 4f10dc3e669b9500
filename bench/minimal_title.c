/* The title screen with the least a program can do: raw mode, one write, wait for a key. */
#include <termios.h>
#include <unistd.h>

static const char screen[] =
    "\033[?25l\033[2J"
    "\033[5;24HMotorcycle Speed Estimation"
    "\033[6;36Hvia"
    "\033[7;29HWheelbase Reduction"
    "\033[8;32H(Fork Crush)"
    "\033[12;15HWheelbase Reduction (in inches)(99 for help)? "
    "\033[?25h";

int main(void) {
  struct termios saved, raw;
  char key;
  tcgetattr(0, &saved);
  raw = saved;
  cfmakeraw(&raw);
  tcsetattr(0, TCSADRAIN, &raw);
  if (write(1, screen, sizeof screen - 1) < 0) return 1;
  if (read(0, &key, 1) < 0) return 1;
  tcsetattr(0, TCSADRAIN, &saved);
  return 0;
}
