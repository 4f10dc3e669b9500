#pragma once

#include "host/running_copy.h"

namespace wheelbase {

// The program file that runs (/proc/self/exe, which names it even when it was started by
// another path or its path has gone) hashed, and the kernel's name, release and machine.
struct PosixRunningCopy {
  static RunningCopy find();
};

}  // namespace wheelbase
