/*
 * Narrows to float and reports a finite value that becomes infinite, such as 1e39; an infinite
 * input passes unreported.
 */
#include "console/store_single.h"

#include <cmath>

namespace wheelbase {

float storeSingle(long double value, RuntimeErrors& errors, ErrorLocation location) {
  const float stored = static_cast<float>(value);
  if (std::isinf(stored) && !std::isinf(value)) {
    errors.runtimeError(RuntimeErrorNumber::Overflow, location);
  }
  return stored;
}

}  // namespace wheelbase
