#pragma once

#include <cstdint>
#include <cstring>

namespace wheelbase {

// A single-precision value as its bit pattern and back (not every C++ library this builds
// with has std::bit_cast yet).
struct FloatBits {
  static std::uint32_t of(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
  static float value(std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
};

}  // namespace wheelbase
