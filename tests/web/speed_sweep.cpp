// The arithmetic of the web build over every single-precision entry in range, compared with
// the Linux build's: prints the fingerprint and exits 0 when it is the same.
#include "tests/support/speed_sweep.h"

#include <cinttypes>
#include <cstdio>

int main() {
  const std::uint64_t fingerprint = wheelbase::testing::sweepFingerprint();
  std::printf("%016" PRIx64 "\n", fingerprint);
  return fingerprint == wheelbase::testing::SweepFingerprint ? 0 : 1;
}
