/*
 * Checks that a wide command line is split into UTF-8 arguments, with the program's own name left
 * out, from a table of lines and expected results.
 */
#include "platform/windows/windows_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wheelbase {
namespace {

// Every character as typed, in UTF-8, whatever the ANSI code page could hold.
TEST(WindowsArguments, TheCommandLineIsSplitAsWindowsDoesAndEachArgumentIsUtf8) {
  const struct {
    const wchar_t* commandLine;
    std::vector<std::string> arguments;
  } cases[] = {
      {L"wheelbase-speed.exe", {}},
      {L"wheelbase-speed.exe 5.1 12", {"5.1", "12"}},
      {L"\"C:\\Program Files\\wheelbase-speed.exe\" 5.1\u00e9", {"5.1\xC3\xA9"}},
      {L"wheelbase-speed.exe \u20ac12 \u4e2d \U0001F600",
       {"\xE2\x82\xAC"
        "12",
        "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}},
      {L"wheelbase-speed.exe \"5 1\" -- -5", {"5 1", "--", "-5"}},
  };
  for (const auto& c : cases) {
    // The first word is dropped even when quoted with a blank inside, as in the Program Files
    // case, while quotes around a later argument keep its blank and vanish.
    EXPECT_EQ(WindowsArguments::split(c.commandLine), c.arguments);
  }
}

}  // namespace
}  // namespace wheelbase
