#pragma once

#include "host/running_copy.h"

namespace wheelbase {

// The page runs from a script, not a program file, so there is nothing to hash; the system is
// the browser, as its user agent names it.
struct WebRunningCopy {
  static RunningCopy find();
};

}  // namespace wheelbase
