#pragma once

#include <string>

#include "app/platform.h"
#include "app/report_screen.h"
#include "app/runtime_errors.h"

namespace wheelbase {

// The frame around the program flow: the start-up checks, the orderly end and the report of
// a run-time error.
class Lifecycle final : public RuntimeErrors {
 public:
  static constexpr const char* MemoryMessage = "Program too big to fit in memory";

  explicit Lifecycle(Platform& platform) : platform_(platform) {}

  // Returns only when the terminal is usable and the memory is granted, with the terminal
  // taken over; otherwise the process ends with its message and status 1.
  void startUp();
  // The screen that a run-time error report is written on, once it exists.
  void reportOn(ReportScreen& screen) { report_ = &screen; }
  [[noreturn]] void orderlyEnd();

  // The report's line, e.g. "Error 6  at pgm-ctr: 3 ".
  static std::string reportLine(RuntimeErrorNumber number, ErrorLocation location);

 protected:
  void stopWith(RuntimeErrorNumber number, ErrorLocation location) override;

 private:
  [[noreturn]] void endWith(int status);

  Platform& platform_;
  ReportScreen* report_ = nullptr;
};

}  // namespace wheelbase
