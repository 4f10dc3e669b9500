// wheelbase-speed: the impact speed of a motorcycle from the reduction of its wheelbase.
// Without arguments the full-screen calculator on the terminal; with them, the command line.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/lifecycle.h"
#include "flow/key_code_viewer.h"
#include "flow/program_flow.h"
#include "flow/screen_texts.h"

// The machine's platform: the same program runs on each; the web page has no command line.
#if defined(_WIN32)
#include "cli/command_line.h"
#include "platform/windows/wall_clock.h"
#include "platform/windows/windows_arguments.h"
#include "platform/windows/windows_file_opener.h"
#include "platform/windows/windows_platform.h"
#include "platform/windows/windows_streams.h"
namespace wheelbase {
using MachineStreams = WindowsStreams;
using MachineFiles = WindowsFileOpener;
using MachinePlatform = WindowsPlatform;
constexpr CommandLine::Conventions MachineConventions = CommandLine::Windows;
// As Unicode: the C runtime's are in the ANSI code page.
std::vector<std::string> givenArguments(int, char**) {
  return WindowsArguments::read();
}
}  // namespace wheelbase
#elif defined(__EMSCRIPTEN__)
#include "platform/web/web_platform.h"
namespace wheelbase {
using MachinePlatform = WebPlatform;
}  // namespace wheelbase
#else
#include "cli/command_line.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/posix/posix_platform.h"
#include "platform/posix/posix_streams.h"
#include "platform/posix/wall_clock.h"
namespace wheelbase {
using MachineStreams = PosixStreams;
using MachineFiles = PosixFileOpener;
using MachinePlatform = PosixPlatform;
constexpr CommandLine::Conventions MachineConventions = CommandLine::Posix;
std::vector<std::string> givenArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}
}  // namespace wheelbase
#endif

namespace {

using namespace wheelbase;

// The program on the terminal, taken over and handed back by the lifecycle; `keyBytes`, if
// any, gets every read of key bytes.
int runOnTheTerminal(const Lifecycle::Program& program, KeyBytesLog* keyBytes = nullptr) {
  MachinePlatform platform(ScreenTexts::SmallestTerminal);
  if (keyBytes != nullptr) platform.logKeyBytes(*keyBytes);
  return Lifecycle(platform).run(program);
}

#ifndef __EMSCRIPTEN__
// The command line; the platform learns of its end once its streams are closed.
int runTheCommandLine(std::span<const std::string_view> arguments) {
  MachinePlatform platform(ScreenTexts::SmallestTerminal);
  int status = 0;
  {
    MachineStreams streams;
    MachineFiles files;
    status = CommandLine({streams.output(), streams.errors(), streams.input(), files},
                         streams.codeset(), MachineConventions, WallClock::localDateTime)
                 .run(arguments);
  }
  platform.ended(RunEnd::Answers);
  return status;
}
#endif

}  // namespace

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifndef __EMSCRIPTEN__
  if (const std::vector<std::string> given = givenArguments(argc, argv); !given.empty()) {
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    if (CommandLine::asksForKeyCodes(arguments)) {
      KeyCodeViewer viewer;
      return runOnTheTerminal(
          [&](TextScreen& screen, Keyboard& keyboard, Clock&) { viewer.run(screen, keyboard); },
          &viewer);
    }
    return runTheCommandLine(arguments);
  }
#endif
  return runOnTheTerminal([](TextScreen& screen, Keyboard& keyboard, Clock& clock) {
    ProgramFlow(screen, keyboard, clock).run();
  });
}
