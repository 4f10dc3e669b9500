#include "estimate/exact_speed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/extended_value.h"

namespace wheelbase {
namespace {

TEST(ExactSpeed, WorksTheTypedDecimalByHand) {
  const struct {
    TypedNumber typed;
    FormulaCase formulaCase;
    std::string speed;  // none outside the range
  } cases[] = {
      {{586, -2, false}, FormulaCase::Case2, "22.15"},
      {{1022, -2, false}, FormulaCase::Case2, "33.05"},
      {{1, -2, false}, FormulaCase::Case1, "13.00402"},  // 0.01 itself is in the range
      {{99'999'999, -10, false}, FormulaCase::BelowRange, ""},
      {{25, -1, false}, FormulaCase::Case1, "15.25"},
      {{49'999'999, -7, false}, FormulaCase::Case1, "19.999999760000002"},
      {{5, 0, false}, FormulaCase::Case2, "20"},
      {{1'299'999'999, -8, false}, FormulaCase::Case2, "39.999999975"},
      {{13, 0, false}, FormulaCase::Case3, "39.974"},
      {{130'000'000'000'000'000, -16, false}, FormulaCase::Case3, "39.974"},
      {{130'000'001, -7, false}, FormulaCase::AboveRange, ""},
      {{3, 0, true}, FormulaCase::BelowRange, ""},
      {{0, 0, true}, FormulaCase::BelowRange, ""},
      {{1, 306, false}, FormulaCase::AboveRange, ""},
      {{1, -306, false}, FormulaCase::BelowRange, ""},
  };
  for (const auto& c : cases) {
    const ExactSpeed exact = ExactSpeed::of(c.typed);
    SCOPED_TRACE(exact.typed.text());
    EXPECT_EQ(exact.formulaCase, c.formulaCase);
    EXPECT_EQ(exact.speed ? exact.speed->text() : "", c.speed);
  }
}

// For every typed thousandth from 0.01 to 13, worked by hand and worked by the program, a
// speed differs by no more than the storing of W in single precision makes it: a wrong
// constant or a lost term of a formula is far more.
TEST(ExactSpeed, AgreesWithTheProgramsExtendedStepsWithinTheStoringOfW) {
  for (std::uint64_t thousandths = 10; thousandths <= 13'000; ++thousandths) {
    const TypedNumber typed{.digits = thousandths, .exponent = -3};
    const ExactSpeed exact = ExactSpeed::of(typed);
    const float stored = toSingle(typed.value());
    const FormulaCase formulaCase = SpeedEstimator::selectCase(stored);
    if (formulaCase != exact.formulaCase) continue;  // only at a limit stored off its side
    ASSERT_TRUE(exact.speed);
    const double byHand = std::stod(exact.speed->text());
    const double byProgram =
        static_cast<double>(testing::asLongDouble(SpeedEstimator::extended(formulaCase, stored)));
    EXPECT_NEAR(byHand, byProgram, byHand * 1e-6) << exact.typed.text();
  }
}

}  // namespace
}  // namespace wheelbase
