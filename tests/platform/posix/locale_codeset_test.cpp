#include "platform/posix/locale_codeset.h"

#include <gtest/gtest.h>

namespace wheelbase {
namespace {

TEST(LocaleCodeset, ANameSaysUtf8InEitherSpellingAndAnyCase) {
  for (const char* name : {"de_DE.UTF-8", "en_US.utf8", "xx_XX.Utf-8@euro", "C.UTF8"}) {
    EXPECT_TRUE(localeNameSaysUtf8(name)) << name;
  }
  for (const char* name : {"", "C", "POSIX", "de_DE.ISO-8859-1", "ja_JP.eucJP", "utf"}) {
    EXPECT_FALSE(localeNameSaysUtf8(name)) << name;
  }
}

}  // namespace
}  // namespace wheelbase
