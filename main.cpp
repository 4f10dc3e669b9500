// wheelbase-speed: the impact speed of a motorcycle from the reduction of its wheelbase.
// Without arguments the full-screen calculator on the terminal; with them, the command line.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lifecycle.h"
#include "cli/command_line.h"
#include "flow/key_code_viewer.h"
#include "flow/program_flow.h"
#include "flow/screen_texts.h"
#include "host/wall_clock.h"
// The machine's platform, as the build names it (platform/*/machine.h): the same program runs
// on each.
#include WBS_MACHINE

namespace {

using namespace wheelbase;

// The program on the terminal, taken over and handed back by the lifecycle; `keyBytes`, if
// any, gets every read of key bytes, and the program every key, the notice up or not.
int runOnTheTerminal(const Lifecycle::Program& program, KeyBytesLog* keyBytes = nullptr) {
  Machine::Platform platform(ScreenTexts::SmallestTerminal);
  if (keyBytes == nullptr) return Lifecycle(platform).run(program);
  platform.logKeyBytes(*keyBytes);
  return Lifecycle(platform, Lifecycle::KeysUnderNotice::Taken).run(program);
}

// The program with arguments: the key-code viewer on the terminal, or the command line on the
// standard streams. Made only for a machine with a command line (the web page has none).
template <typename CommandLineMachine>
int runWithArguments(std::span<const std::string_view> arguments) {
  if (CommandLine::asksForKeyCodes(arguments)) {
    KeyCodeViewer viewer(CommandLineMachine::Keys);
    return runOnTheTerminal(
        [&](TextScreen& screen, Keyboard& keyboard, Clock&) { viewer.run(screen, keyboard); },
        &viewer);
  }
  // The platform learns of the command line's end once its streams are closed.
  typename CommandLineMachine::Platform platform(ScreenTexts::SmallestTerminal);
  int status = 0;
  {
    typename CommandLineMachine::Streams streams;
    typename CommandLineMachine::Files files;
    status =
        CommandLine({streams.output(), streams.errors(), streams.input(), files}, streams.codeset(),
                    {CommandLineMachine::Conventions, CommandLineMachine::Build,
                     WallClock::localDateTime, CommandLineMachine::runningCopy})
            .run(arguments);
  }
  platform.ended(RunEnd::Answers);
  return status;
}

template <typename ThisMachine>
int run([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  if constexpr (ThisMachine::HasCommandLine) {
    if (const std::vector<std::string> given = ThisMachine::arguments(argc, argv); !given.empty()) {
      const std::vector<std::string_view> arguments(given.begin(), given.end());
      return runWithArguments<ThisMachine>(arguments);
    }
  }
  return runOnTheTerminal([](TextScreen& screen, Keyboard& keyboard, Clock& clock) {
    ProgramFlow(screen, keyboard, clock).run();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return run<Machine>(argc, argv);
}
