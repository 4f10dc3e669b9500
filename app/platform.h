#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace wheelbase {

// What the lifecycle needs of the machine: the start-up checks, taking the terminal over and
// handing it back, and ending the process.
class Platform {
 public:
  virtual ~Platform() = default;
  // Why the program cannot run on this standard input and output, or nothing when it can.
  virtual std::optional<std::string> terminalProblem() = 0;
  // Reserves the buffers the run needs; false when the memory is not granted.
  virtual bool reserveMemory() = 0;
  virtual void writeStandardOutput(std::string_view text) = 0;
  virtual void writeStandardError(std::string_view text) = 0;
  // Takes the terminal over (raw keys, signals); writes nothing to the screen.
  virtual void prepare() = 0;
  // Gives the terminal back as it was, the cursor visible where the screen had it.
  virtual void handBack() = 0;
  [[noreturn]] void endProcess(int status) {
    exitProcess(status);
    std::abort();  // exitProcess ends the process
  }

 protected:
  // Ends the process with this exit status; never returns.
  virtual void exitProcess(int status) = 0;
};

}  // namespace wheelbase
