#pragma once

#include <cstddef>
#include <string_view>

namespace wheelbase {

// Converts the number that starts at `position` in `text` and moves `position` past it.
// Radix form (&H1F, &O17, &B101, &17): a 16-bit two's-complement value. Decimal form: sign,
// digits with an optional point, optional exponent (E, e, D, d); at most 18 digits and an
// effective exponent from -306 to 306. Whatever is not such a number gives 0.
// The value is worked out with a 64-bit significand.
long double parseNumber(std::string_view text, std::size_t& position);

}  // namespace wheelbase
