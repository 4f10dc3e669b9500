#include "platform/posix/locale_codeset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// The locale's variables as a case sets them, and the process's locale, put back afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* Variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

  void SetUp() override {
    for (const char* variable : Variables) {
      const char* value = std::getenv(variable);
      saved_.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
    }
    const char* locale = std::setlocale(LC_ALL, nullptr);
    savedLocale_ = locale == nullptr ? "C" : locale;
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) set(Variables[i], saved_[i]);
    std::setlocale(LC_ALL, savedLocale_.c_str());
  }

  static void set(const char* variable, const std::optional<std::string>& value) {
    if (value) {
      setenv(variable, value->c_str(), 1);
    } else {
      unsetenv(variable);
    }
  }
  // LC_ALL, LC_CTYPE and LANG, each unset when empty.
  static void environment(std::string all, std::string ctype, std::string lang) {
    const std::string values[] = {std::move(all), std::move(ctype), std::move(lang)};
    for (std::size_t i = 0; i < std::size(Variables); ++i) {
      set(Variables[i], values[i].empty() ? std::nullopt : std::optional<std::string>(values[i]));
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
  std::string savedLocale_;
};

// A name that says UTF-8 loads nothing of the C library's locale; any other sets only the
// character type: numbers and messages keep the C locale's conventions, whatever the
// environment names for them.
TEST_F(LocaleEnvironment, OnlyTheCharacterTypeIsTakenFromTheEnvironment) {
  constexpr int Others[] = {LC_NUMERIC, LC_MESSAGES, LC_COLLATE, LC_TIME, LC_MONETARY};
  environment("", "C.UTF-8", "de_DE.ISO-8859-1");
  EXPECT_TRUE(localeCodeset().utf8);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  environment("POSIX", "", "C.UTF-8");
  EXPECT_FALSE(localeCodeset().utf8);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  for (int category : Others) {
    EXPECT_STREQ(std::setlocale(category, nullptr), "C") << "category " << category;
  }
}

// A locale named but not installed is judged by the first name set, as the C library would
// look for it; an installed one by its codeset.
TEST_F(LocaleEnvironment, TheCodesetFollowsTheNameTheCharacterTypeIsLookedUpBy) {
  struct Case {
    const char* all;
    const char* ctype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {"xx_XX.UTF-8", "C", "C", true},
      {"xx_XX.ISO-8859-1", "C.UTF-8", "C.UTF-8", false},
      {"", "xx_XX.utf8", "xx_XX.ISO-8859-1", true},
      {"", "xx_XX.ISO-8859-1", "xx_XX.UTF-8", false},
      {"", "", "xx_XX.UTF-8", true},
      {"", "", "xx_XX", false},
      {"C", "C.UTF-8", "C.UTF-8", false},
      {"", "C.UTF-8", "C", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.all) + " / " + c.ctype + " / " + c.lang);
    environment(c.all, c.ctype, c.lang);
    const InputCodeset codeset = localeCodeset();
    EXPECT_EQ(codeset.utf8, c.utf8);
    // Outside UTF-8, no byte above 127 is a character of the C locale's ASCII.
    if (!codeset.utf8) {
      EXPECT_EQ(codeset.highBytes, InputCodeset{}.highBytes);
    }
  }
}

}  // namespace
}  // namespace wheelbase
