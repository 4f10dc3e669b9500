#pragma once

#include "host/running_copy.h"

namespace wheelbase {

// The .exe that runs (GetModuleFileNameW) hashed, and the version of Windows as the kernel
// gives it (RtlGetVersion, which no compatibility shim changes, unlike GetVersionEx).
struct WindowsRunningCopy {
  static RunningCopy find();
};

}  // namespace wheelbase
