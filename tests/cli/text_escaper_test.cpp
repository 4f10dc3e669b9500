/*
 * Checks how TextEscaper writes text in two ways: at column limits the output should just fit, and
 * over the code points from U+00A0 up. The second check takes its expectations from Unicode's own
 * data files, which a helper loads once into a category table and a set before the sweep compares
 * them with the escaper's output. The sweep reports the first ten disagreements at most.
 */
#include "cli/text_escaper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screen/utf8.h"

namespace wheelbase {
namespace {

// Puts `<` before the result, outside the `columns` budget, and copies the returned view into a
// string while `room` still exists.
std::string escaped(std::string_view text, std::size_t columns,
                    TextEscaper::Quotes quotes = TextEscaper::Quotes::None) {
  std::string room;
  return "<" +
         std::string(TextEscaper(InputCodeset{}).shown(text, text.size(), columns, quotes, room));
}

// The buffer has no terminating null, so the length that encode returns sets the string's size.
std::string utf8(char32_t character) {
  char bytes[Utf8::MaxLength];
  return std::string(bytes, Utf8::encode(character, bytes));
}

// A piece fills the columns left exactly: it is written, and nothing is cut.
TEST(TextEscaper, APieceThatFillsTheColumnsExactlyIsWritten) {
  // The budget covers quotes and escapes too: `1"` in double quotes becomes `"1\""`, five columns,
  // and U+200B after a `1` takes 1 + 6 = 7.
  const struct {
    std::string text;
    std::size_t columns;
    TextEscaper::Quotes quotes;
    std::string shown;
  } cases[] = {
      {"12345", 5, TextEscaper::Quotes::None, "<12345"},
      {"1\x01", 5, TextEscaper::Quotes::None, "<1\\x01"},
      {"1\t", 3, TextEscaper::Quotes::None, "<1\\t"},
      {"1" + utf8(0xE9), 3, TextEscaper::Quotes::None, "<1" + utf8(0xE9)},
      {"1" + utf8(0x200B), 7, TextEscaper::Quotes::None, "<1\\u200B"},
      {"1" + utf8(0xE0100), 11, TextEscaper::Quotes::None, "<1\\U000E0100"},
      {"1\"", 5, TextEscaper::Quotes::Double, "<\"1\\\"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(escaped(c.text, c.columns, c.quotes), c.shown);
  }
}

// The data files of Unicode as Debian installs them: the general category of each code point
// (Cn where none is listed), and the code points with a derived property.
class UnicodeData {
 public:
  // One slot for each value from 0 to 0x10FFFF, so a code point is its own index and unlisted ones
  // keep Cn.
  UnicodeData() : categories_(0x110000, "Cn") {
    std::ifstream data(std::string(WBS_UNICODE_DATA) + "/UnicodeData.txt");
    char32_t first = 0;
    for (std::string row; std::getline(data, row);) {
      std::vector<std::string> fields;
      std::stringstream parts(row);
      for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
      const auto code = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
      // A large range is given as two rows. The First row only stores its start; the Last row
      // fills both ends and all between, so First at 3400 and Last at 4DBF set 3400 to 4DBF.
      if (fields[1].ends_with(", First>")) {
        first = code;
        continue;
      }
      const char32_t start = fields[1].ends_with(", Last>") ? first : code;
      for (char32_t point = start; point <= code; ++point) categories_[point] = fields[2];
    }
    std::ifstream derived(std::string(WBS_UNICODE_DATA) + "/DerivedCoreProperties.txt");
    for (std::string row; std::getline(derived, row);) {
      if (row.empty() || row[0] == '#') continue;
      const std::size_t semicolon = row.find(';');
      const std::size_t nameStart = row.find_first_not_of(' ', semicolon + 1);
      const std::string name =
          row.substr(nameStart, row.find_first_of(" #", nameStart) - nameStart);
      if (name != "Default_Ignorable_Code_Point") continue;
      // Dots can also occur in the trailing remark, so they mark a range only before the
      // semicolon. For `200B..200F`, stoul stops at the first dot and gives 200B as the low end; a
      // single code point is its own high end.
      const std::size_t dots = row.find("..");
      const auto low = static_cast<char32_t>(std::stoul(row.substr(0, semicolon), nullptr, 16));
      const auto high = dots < semicolon
                            ? static_cast<char32_t>(std::stoul(row.substr(dots + 2), nullptr, 16))
                            : low;
      for (char32_t point = low; point <= high; ++point) ignorable_.insert(point);
    }
  }
  // A file that cannot be opened yields no rows and no error, so an empty set is the sign of
  // missing data.
  bool loaded() const { return !ignorable_.empty(); }
  // The index is unchecked: `point` must not exceed 0x10FFFF.
  const std::string& category(char32_t point) const { return categories_[point]; }
  bool ignorable(char32_t point) const { return ignorable_.contains(point); }

 private:
  std::vector<std::string> categories_;
  std::set<char32_t> ignorable_;
};

// Every code point a terminal shows as nothing, as a blank of its own or as a line break, and
// every one that is no character to show, is escaped; every other character stands for itself.
TEST(TextEscaper, EscapesEveryInvisibleOrUnassignedCodePointOfUnicodesData) {
  const UnicodeData data;
  ASSERT_TRUE(data.loaded()) << "no Unicode data in " << WBS_UNICODE_DATA;
  const std::set<std::string> escapedCategories = {"Cf", "Zl", "Zp", "Cn", "Co"};
  // Their general category is that of letters, so the category set above does not catch them.
  const std::set<char32_t> hangulFillers = {0x115F, 0x1160, 0x3164, 0xFFA0};
  const TextEscaper escaper{InputCodeset{}};
  std::string room;
  int wrong = 0;
  for (char32_t point = 0xA0; point <= 0x10FFFF && wrong < 10; ++point) {
    if (point >= 0xD800 && point <= 0xDFFF) continue;  // no UTF-8 for a surrogate
    const std::string text = utf8(point);
    const std::string_view shown =
        escaper.shown(text, text.size(), TextEscaper::Unlimited, TextEscaper::Quotes::None, room);
    const bool expected = data.ignorable(point) ||
                          escapedCategories.contains(data.category(point)) ||
                          hangulFillers.contains(point);
    // Output that differs from the input counts as escaped. U+200B is Cf and must differ; U+00E9
    // is a letter and must come back unchanged.
    if ((shown != text) == expected) continue;
    ++wrong;
    // The last word tells what the escaper did, not what was expected.
    ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(point) << " ("
                  << data.category(point) << ") " << (expected ? "raw" : "escaped");
  }
}

}  // namespace
}  // namespace wheelbase
