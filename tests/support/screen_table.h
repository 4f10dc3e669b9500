#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wheelbase::testing {

// What the placeholders of a screen in tests/screens.txt stand for.
struct ScreenValues {
  std::string_view typed = {};  // {typed}: the keys typed
  std::string_view speed = {};  // {speed}: the speed shown
};

// The rows of a screen of the table that are not blank, each as 80 cells of UTF-8; a name the
// table does not hold fails the test.
std::map<int, std::string> expectedScreen(std::string_view name, ScreenValues values = {});

// A named text of the table, with the blanks before it that bring it to its column.
std::string expectedText(std::string_view name);

}  // namespace wheelbase::testing
