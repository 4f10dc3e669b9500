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
      {{false, 586, -2}, FormulaCase::Case2, "22.15"},
      {{false, 1022, -2}, FormulaCase::Case2, "33.05"},
      {{false, 1, -2}, FormulaCase::Case1, "13.00402"},  // 0.01 itself is in the range
      {{false, 99'999'999, -10}, FormulaCase::BelowRange, ""},
      {{false, 25, -1}, FormulaCase::Case1, "15.25"},
      {{false, 49'999'999, -7}, FormulaCase::Case1, "19.999999760000002"},
      {{false, 5, 0}, FormulaCase::Case2, "20"},
      {{false, 1'299'999'999, -8}, FormulaCase::Case2, "39.999999975"},
      {{false, 13, 0}, FormulaCase::Case3, "39.974"},
      {{false, 130'000'000'000'000'000, -16}, FormulaCase::Case3, "39.974"},
      {{false, 130'000'001, -7}, FormulaCase::AboveRange, ""},
      {{true, 3, 0}, FormulaCase::BelowRange, ""},
      {{true, 0, 0}, FormulaCase::BelowRange, ""},
      {{false, 1, 306}, FormulaCase::AboveRange, ""},
      {{false, 1, -306}, FormulaCase::BelowRange, ""},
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
    const TypedNumber typed{false, thousandths, -3};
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
