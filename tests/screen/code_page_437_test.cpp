/*
 * Checks CodePage437 in both directions: codes 1 to 254 but the space give distinct characters
 * above the space, and codes 128 to 255 return from theirs.
 */
#include "screen/code_page_437.h"

#include <gtest/gtest.h>

#include <set>

namespace wheelbase {
namespace {

TEST(CodePage437, EveryCodeHasItsOwnCharacterExceptTheBlanks) {
  std::set<char32_t> seen;
  for (int code = 1; code < 255; ++code) {
    if (code == ' ') continue;
    EXPECT_TRUE(seen.insert(CodePage437::codePoint(static_cast<std::uint8_t>(code))).second)
        << code;
    EXPECT_GE(CodePage437::codePoint(static_cast<std::uint8_t>(code)), 0x21u) << code;
  }
}

TEST(CodePage437, UpperCodesRoundTrip) {
  for (int code = 0x80; code <= 0xFF; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    EXPECT_EQ(CodePage437::upperCodeFor(CodePage437::codePoint(c)), c);
  }
  // ☺ belongs to code 1 and € to none, so neither has an upper code.
  EXPECT_FALSE(CodePage437::upperCodeFor(U'☺'));
  EXPECT_FALSE(CodePage437::upperCodeFor(U'€'));
}

}  // namespace
}  // namespace wheelbase
