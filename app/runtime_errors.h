#pragma once

#include <cstdlib>

#include "app/runtime_error_number.h"

namespace wheelbase {

// Where a step that meets a fault it cannot go on from hands it over. Nothing returns.
class RuntimeErrors {
 public:
  virtual ~RuntimeErrors() = default;
  [[noreturn]] void runtimeError(RuntimeErrorNumber number, ErrorLocation location) {
    stopWith(number, location);
    std::abort();  // stopWith ends the process
  }

 protected:
  // Reports the fault and ends the program; never returns.
  virtual void stopWith(RuntimeErrorNumber number, ErrorLocation location) = 0;
};

}  // namespace wheelbase
