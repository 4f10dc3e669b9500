#pragma once

#include "app/runtime_errors.h"

namespace wheelbase {

// Stores a value as single precision, rounded to nearest; a magnitude that rounds beyond the
// largest single-precision value is an overflow, run-time error 6 at `location`.
float storeSingle(long double value, RuntimeErrors& errors, ErrorLocation location);

}  // namespace wheelbase
