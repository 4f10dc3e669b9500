#include "estimate/speed_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace wheelbase {
namespace {

using Point = SpeedSweep::Point;

// What every build is held to: written here as well as in the program, so that a change of
// either is seen.
constexpr std::uint64_t Fingerprint = 0xc58a99e0ec609806;

std::uint64_t sweptFingerprint(SpeedSweep::Computation computation) {
  SpeedSweep sweep(computation);
  sweep.advance(SpeedSweep::Size);
  EXPECT_TRUE(sweep.finished());
  return sweep.fingerprint();
}

TEST(SpeedSweep, RunsFromTheEntry001To13) {
  EXPECT_EQ(std::bit_cast<float>(SpeedSweep::FirstBits), 0.01f);
  EXPECT_EQ(SpeedSweep::model(std::bit_cast<float>(SpeedSweep::FirstBits)).formulaCase,
            FormulaCase::BelowRange);
  EXPECT_EQ(std::bit_cast<float>(SpeedSweep::LastBits), 13.0f);
  EXPECT_EQ(SpeedSweep::Size, 86'780'151u);
}

// The fingerprint the web page's build and the Windows build are held to as well.
TEST(SpeedSweep, TheProgramsComputationGivesTheFingerprintBuiltIn) {
  EXPECT_EQ(SpeedSweep::ExpectedFingerprint, Fingerprint);
  EXPECT_EQ(sweptFingerprint(SpeedSweep::model), Fingerprint);
}

// One value of the 86,780,151 differs: in its speed by the least step a float has, or in its
// case alone; where a picture is folded and where none is.
TEST(SpeedSweep, AComputationThatDiffersInOneValueGivesAnotherFingerprint) {
  const struct {
    const char* fault;
    SpeedSweep::Computation computation;
  } faults[] = {
      {"the speed of 13, one step up",
       [](float w) {
         Point point = SpeedSweep::model(w);
         if (w == 13.0f) point.speed = std::nextafter(point.speed, 100.0f);
         return point;
       }},
      {"the speed of 5.86, one step down",
       [](float w) {
         Point point = SpeedSweep::model(w);
         if (w == 5.86f) point.speed = std::nextafter(point.speed, 0.0f);
         return point;
       }},
      {"a speed where a picture is folded, one step up",
       [](float w) {
         Point point = SpeedSweep::model(w);
         if (std::bit_cast<std::uint32_t>(w) == 0x40000000) {  // 2
           point.speed = std::nextafter(point.speed, 100.0f);
         }
         return point;
       }},
      {"the case of 5 alone",
       [](float w) {
         Point point = SpeedSweep::model(w);
         if (w == 5.0f) point.formulaCase = FormulaCase::Case1;
         return point;
       }},
      {"the entry 0.01 given a speed",
       [](float w) {
         Point point = SpeedSweep::model(w);
         if (w == 0.01f) point = {FormulaCase::Case1, 13.004f};
         return point;
       }},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.fault);
    EXPECT_NE(sweptFingerprint(f.computation), Fingerprint);
  }
}

// However the sweep is cut into slices, the values fold in the same order: a slice boundary
// that fell on a folded picture or on the first value changes nothing.
TEST(SpeedSweep, SlicesOfAnySizeFoldTheSameAsOneGo) {
  constexpr std::uint64_t Span = 5 * 1024 + 3;
  SpeedSweep whole;
  whole.advance(Span);
  for (const std::uint64_t slice : {1u, 7u, 1023u, 1024u, 1025u, 4096u}) {
    SCOPED_TRACE(slice);
    SpeedSweep sliced;
    while (sliced.done() < Span) sliced.advance(std::min(slice, Span - sliced.done()));
    EXPECT_EQ(sliced.done(), Span);
    EXPECT_EQ(sliced.fingerprint(), whole.fingerprint());
  }
}

// A slice past the end stops at the end, and more slices change nothing.
TEST(SpeedSweep, EndsAtTheLastValue) {
  SpeedSweep sweep([](float) { return Point{FormulaCase::Case2, 20.0f}; });
  sweep.advance(SpeedSweep::Size - 1);
  EXPECT_FALSE(sweep.finished());
  const std::uint64_t beforeLast = sweep.fingerprint();
  sweep.advance(SpeedSweep::Size);
  EXPECT_TRUE(sweep.finished());
  EXPECT_EQ(sweep.done(), SpeedSweep::Size);
  EXPECT_NE(sweep.fingerprint(), beforeLast);
  const std::uint64_t atTheEnd = sweep.fingerprint();
  sweep.advance(1);
  EXPECT_EQ(sweep.fingerprint(), atTheEnd);
  EXPECT_EQ(sweep.done(), SpeedSweep::Size);
}

}  // namespace
}  // namespace wheelbase
