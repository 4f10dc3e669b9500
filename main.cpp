// wheelbase-speed: the impact speed of a motorcycle from the reduction of its wheelbase.
// Without arguments the full-screen calculator on the terminal; with them, the command line.
#include <unistd.h>

#include <string_view>
#include <vector>

#include "app/lifecycle.h"
#include "cli/command_line.h"
#include "flow/program_flow.h"
#include "flow/screen_texts.h"
#include "platform/posix/posix_platform.h"
#include "platform/posix/posix_streams.h"

int main(int argc, char** argv) {
  using namespace wheelbase;
  if (argc > 1) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    PosixStreams streams;
    return CommandLine(streams.output(), streams.errors(), streams.input()).run(arguments);
  }
  PosixPlatform platform(STDIN_FILENO, STDOUT_FILENO, ScreenTexts::SmallestTerminal);
  return Lifecycle(platform).run([](TextScreen& screen, Keyboard& keyboard, Clock& clock) {
    ProgramFlow(screen, keyboard, clock).run();
  });
}
