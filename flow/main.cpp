// wheelbase-speed: the impact speed of a motorcycle from the reduction of its wheelbase.
#include <unistd.h>

#include <exception>

#include "app/lifecycle.h"
#include "console/clock.h"
#include "console/keyboard.h"
#include "console/terminal/system_time_source.h"
#include "console/terminal/terminal_session.h"
#include "console/text_screen.h"
#include "flow/program_flow.h"

int main() {
  using namespace wheelbase;
  TerminalSession terminal(STDIN_FILENO, STDOUT_FILENO);
  try {
    Lifecycle lifecycle(terminal);
    lifecycle.startUp();
    TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, terminal, lifecycle);
    lifecycle.reportOn(screen);
    Keyboard keyboard(terminal, screen, lifecycle);
    SystemTimeSource time(terminal);
    Clock clock(time);
    ProgramFlow(screen, keyboard, clock, lifecycle).run();
  } catch (const std::exception& failure) {
    // A backstop: whatever went wrong, the user gets the terminal back.
    terminal.handBack();
    terminal.writeStandardError(std::string("wheelbase-speed: ") + failure.what() + "\n");
    return 70;
  }
}
