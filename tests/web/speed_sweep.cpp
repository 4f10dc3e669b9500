// The arithmetic of the web build over every single-precision entry in range, compared with
// the Linux build's: prints the fingerprint and exits 0 when it is the same.
#include "estimate/speed_sweep.h"

#include <cinttypes>
#include <cstdio>

int main() {
  wheelbase::SpeedSweep sweep;
  sweep.advance(wheelbase::SpeedSweep::Size);
  std::printf("%016" PRIx64 "\n", sweep.fingerprint());
  return sweep.fingerprint() == wheelbase::SpeedSweep::ExpectedFingerprint ? 0 : 1;
}
