/* The command line's answer for one value with the least a program can do: the line that
 * `wheelbase-speed 5.1` prints, in one write. */
#include <unistd.h>

static const char line[] = "5.1\t20.3\n";

int main(void) {
  return write(1, line, sizeof line - 1) == (ssize_t)(sizeof line - 1) ? 0 : 1;
}
