/* Keys read with the least a program can do: raw mode, reads of 4096 bytes until the number of
   bytes given has come, then "done" and a wait for one more key. */
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv) {
  struct termios saved, raw;
  char bytes[4096];
  long left = argc > 1 ? atol(argv[1]) : 0;
  tcgetattr(0, &saved);
  raw = saved;
  cfmakeraw(&raw);
  tcsetattr(0, TCSADRAIN, &raw);
  if (write(1, "ready", 5) < 0) return 1;
  while (left > 0) {
    const ssize_t count = read(0, bytes, sizeof bytes);
    if (count <= 0) return 1;
    left -= count;
  }
  if (write(1, " done", 5) < 0) return 1;
  if (read(0, bytes, 1) < 0) return 1;
  tcsetattr(0, TCSADRAIN, &saved);
  return 0;
}
