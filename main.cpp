// wheelbase-speed: the impact speed of a motorcycle from the reduction of its wheelbase.
#include <unistd.h>

#include "app/lifecycle.h"
#include "flow/program_flow.h"
#include "flow/screen_texts.h"
#include "platform/posix/posix_platform.h"

int main() {
  using namespace wheelbase;
  PosixPlatform platform(STDIN_FILENO, STDOUT_FILENO, ScreenTexts::SmallestTerminal);
  return Lifecycle(platform).run([](TextScreen& screen, Keyboard& keyboard, Clock& clock) {
    ProgramFlow(screen, keyboard, clock).run();
  });
}
