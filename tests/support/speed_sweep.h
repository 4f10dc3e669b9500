#pragma once

// Every single-precision entry from 0.01 to 13, its case and speed, and every 1024th speed's
// picture, folded into one number: a platform whose arithmetic differs in one bit anywhere in
// the range gives another.
#include <cstdint>
#include <cstring>

#include "estimate/number_picture.h"
#include "estimate/speed_estimator.h"

namespace wheelbase::testing {

// What the build on Linux gives; the web page's arithmetic (another long double, another
// library's digits) must give the same.
inline constexpr std::uint64_t SweepFingerprint = 0xc58a99e0ec609806;

inline std::uint64_t sweepFingerprint() {
  const auto bitsOf = [](float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  };
  const auto valueOf = [](std::uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  };
  std::uint64_t hash = 1469598103934665603u;  // FNV-1a
  const auto fold = [&hash](std::uint32_t word) { hash = (hash ^ word) * 1099511628211u; };
  for (std::uint32_t bits = bitsOf(0.01f); bits <= bitsOf(13.0f); ++bits) {
    const float entry = valueOf(bits);
    const FormulaCase formulaCase = SpeedEstimator::selectCase(entry);
    const float speed = SpeedEstimator::evaluate(formulaCase, entry);
    fold(static_cast<std::uint32_t>(formulaCase));
    fold(bitsOf(speed));
    if (bits % 1024 == 0) {
      for (const char c : NumberPicture::format(speed)) fold(static_cast<unsigned char>(c));
    }
  }
  return hash;
}

}  // namespace wheelbase::testing
