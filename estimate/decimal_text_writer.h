#pragma once

// The way this build writes floating point in decimal: the C++ library's, where it writes
// floating point with std::to_chars, else the C library's, which gives the same text.
#if WBS_HAVE_FLOAT_TO_CHARS
#include "estimate/to_chars_decimal_text.h"
#else
#include "estimate/printf_decimal_text.h"
#endif

namespace wheelbase {

#if WBS_HAVE_FLOAT_TO_CHARS
using DecimalTextWriter = ToCharsDecimalText;
#else
using DecimalTextWriter = PrintfDecimalText;
#endif

}  // namespace wheelbase
