/*
 * Splits the process's command line with the Windows rules and converts each argument to UTF-8. If
 * the split fails, the list is empty, just as when there are no arguments.
 */
#include "platform/windows/windows_arguments.h"

#include <windows.h>
// shellapi.h needs what windows.h declares.
#include <shellapi.h>

#include <string_view>

#include "platform/windows/console_text.h"

namespace wheelbase {

// The cast in split() relies on both types having the same width.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::vector<std::string> WindowsArguments::read() {
  return split(GetCommandLineW());
}

std::vector<std::string> WindowsArguments::split(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** split = CommandLineToArgvW(commandLine, &count);
  std::vector<std::string> arguments;
  if (split == nullptr) return arguments;
  for (int index = 1; index < count; ++index) {
    const std::wstring_view argument(split[index]);
    arguments.push_back(ConsoleText::toUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(argument.data()), argument.size())));
  }
  // The pointers and their strings are one block, freed once after the copies.
  LocalFree(split);
  return arguments;
}

}  // namespace wheelbase
