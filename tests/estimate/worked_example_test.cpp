/*
 * Compares each row of WorkedExample::Table with the estimate that LineEstimate::of makes from the
 * same entry text, then checks that heldBy notices small differences. The second test looks up a
 * row, confirms that it holds, alters one estimate and expects the same row to reject it.
 */
#include "estimate/worked_example.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace wheelbase {
namespace {

using Outcome = LineEstimate::Outcome;

TEST(WorkedExample, EveryExampleHoldsForTheProgramsEstimate) {
  std::set<std::string_view> entries;
  for (const WorkedExample& example : WorkedExample::Table) {
    SCOPED_TRACE(std::string(example.entry));
    // insert reports false for a text already in the set, so a repeated entry fails here.
    EXPECT_TRUE(entries.insert(example.entry).second) << "given twice";
    EXPECT_TRUE(example.heldBy(LineEstimate::of(example.entry)));
  }
}

// The examples of each kind of result, and the least change of an estimate of each.
TEST(WorkedExample, AnEstimateThatDiffersInAnyPartDoesNotHold) {
  const struct {
    const char* entry;
    const char* change;
    void (*alter)(LineEstimate&);
  } cases[] = {
      {"5.86", "speed one step up",
       [](LineEstimate& e) { e.speed = std::nextafter(e.speed, 100.0f); }},
      {"5.86", "speed one step down",
       [](LineEstimate& e) { e.speed = std::nextafter(e.speed, 0.0f); }},
      {"5", "case 1", [](LineEstimate& e) { e.formulaCase = FormulaCase::Case1; }},
      {"5.1", "out of range", [](LineEstimate& e) { e.outcome = Outcome::OutOfRange; }},
      {"0.01", "a speed",
       [](LineEstimate& e) {
         // All three fields are set, so the altered estimate is a complete speed result where the
         // row expects none.
         e.outcome = Outcome::Speed;
         e.formulaCase = FormulaCase::Case1;
         e.speed = 13.004f;
       }},
      {"99", "below the range", [](LineEstimate& e) { e.formulaCase = FormulaCase::BelowRange; }},
      {"1E39", "out of range", [](LineEstimate& e) { e.outcome = Outcome::OutOfRange; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + ": " + c.change);
    const WorkedExample* example = nullptr;
    for (const WorkedExample& row : WorkedExample::Table) {
      // The match is by text, so an entry here must be spelled as in the table.
      if (row.entry == c.entry) example = &row;
    }
    ASSERT_NE(example, nullptr);
    LineEstimate estimate = LineEstimate::of(c.entry);
    // The unaltered estimate must hold first; otherwise the rejection below could have another
    // cause than the alteration.
    ASSERT_TRUE(example->heldBy(estimate));
    c.alter(estimate);
    EXPECT_FALSE(example->heldBy(estimate));
  }
}

}  // namespace
}  // namespace wheelbase
