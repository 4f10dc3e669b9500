/*
 * Checks the conversion between UTF-8 and UTF-16 both ways. toUtf16 is called on an object because
 * it holds the bytes of an unfinished character from one call to the next, and finish gives a
 * replacement for what is still held at the end. toUtf8 is static and gets its text whole. Tables
 * cover single cases, and a last loop takes characters there and back.
 */
#include "platform/windows/console_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wheelbase {
namespace {

constexpr char16_t R = ConsoleText::Replacement;

// The count of replacements matters as well as their presence. A cut but well-begun sequence gives
// one, so E2 82 before an x is a single R, while E0 80 AF gives three because 80 may not follow
// E0.
TEST(ConsoleText, Utf8BecomesUtf16AndWhatIsNotUtf8BecomesReplacements) {
  const struct {
    const char* name;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"ASCII", "5.1\t12\r\n", u"5.1\t12\r\n"},
      {"two bytes", "5.1\xC3\xA9", u"5.1\u00e9"},
      {"three bytes", "\xE2\x82\xAC", u"\u20ac"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"the last character", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"a continuation alone", "a\x80z", {u'a', R, u'z'}},
      {"an overlong slash", "\xC0\xAF", {R, R}},
      {"an overlong three", "\xE0\x80\xAF", {R, R, R}},
      {"a surrogate", "\xED\xA0\x80", {R, R, R}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"no lead byte", "\xF5\xFF", {R, R}},
      {"cut by a character", "\xE2\x82x", {R, u'x'}},
      {"cut by a lead byte", "\xC3\xC3\xA9", {R, u'\u00e9'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleText text;
    // Without finish, a sequence cut at the end of the bytes would stay held and go unseen.
    EXPECT_EQ(text.toUtf16(c.bytes) + text.finish(), c.text);
  }
}

// The command line writes in pieces: a character cut between two of them is written whole.
TEST(ConsoleText, ACharacterCutBetweenPiecesComesWhole) {
  ConsoleText text;
  EXPECT_EQ(text.toUtf16("1\xE2\x82"), u"1");
  // The literal is split because a hex escape takes every hex digit that follows: \xAC2 would be
  // one escape.
  EXPECT_EQ(text.toUtf16("\xAC"
                         "2\xF0"),
            u"\u20ac"
            "2");
  EXPECT_EQ(text.toUtf16("\x9F"), u"");
  EXPECT_EQ(text.toUtf16("\x98\x80"), u"\U0001F600");
  EXPECT_EQ(text.finish(), u"");

  // finish also drops the held C3; otherwise the A9 that follows would complete U+00E9.
  EXPECT_EQ(text.toUtf16("3\xC3"), u"3");
  EXPECT_EQ(text.finish(), std::u16string(1, R));
  EXPECT_EQ(text.toUtf16("\xA9"), std::u16string(1, R));  // the character was ended
}

TEST(ConsoleText, Utf16BecomesUtf8AndALoneSurrogateAReplacement) {
  const struct {
    const char* name;
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {"ASCII", u"--explain", "--explain"},
      {"an accent", u"5.1\u00e9", "5.1\xC3\xA9"},
      {"the euro", u"\u20ac", "\xE2\x82\xAC"},
      {"a pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"a high one at the end", {u'5', 0xD83D}, "5\xEF\xBF\xBD"},
      {"a low one alone",
       {0xDE00, u'5'},
       "\xEF\xBF\xBD"
       "5"},
      {"a high one before a character",
       {0xD83D, u'5'},
       "\xEF\xBF\xBD"
       "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConsoleText::toUtf8(c.text), c.bytes);
  }
}

TEST(ConsoleText, EveryCharacterGoesThereAndBack) {
  std::optional<char32_t> failed;
  for (char32_t character = 1; character <= 0x10FFFF && !failed; ++character) {
    // Surrogates are no characters: alone they become replacements and could not come back.
    if (character >= 0xD800 && character <= 0xDFFF) continue;
    std::u16string text;
    if (character < 0x10000) {
      text = std::u16string(1, static_cast<char16_t>(character));
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its low ten, 0x200,
      // give DE00.
      text = {static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)),
              static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF))};
    }
    ConsoleText back;
    if (back.toUtf16(ConsoleText::toUtf8(text)) != text) failed = character;
  }
  EXPECT_FALSE(failed) << "U+" << std::hex << static_cast<unsigned>(failed.value_or(0));
}

}  // namespace
}  // namespace wheelbase
