#include "platform/posix/locale_codeset.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace wheelbase {
namespace {

// The name the environment gives the locale of characters: the first of these set and not
// empty, as setlocale itself reads them.
std::string_view environmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

InputCodeset localeCodeset() {
  InputCodeset codeset;
  // A name that says UTF-8 is taken at its word, installed or not: the program decodes UTF-8
  // itself, and the C library's tables for it would cost more to load than a short run.
  if (localeNameSaysUtf8(environmentLocaleName())) return codeset;
  // Else only the character type, whose tables say what the single bytes stand for: the
  // codeset of the glyphs, the keys and the command line's escapes. Numbers stay in the C
  // locale's conventions, and no other category's files are loaded.
  const char* name = std::setlocale(LC_CTYPE, "") == nullptr ? nullptr : nl_langinfo(CODESET);
  codeset.utf8 = name != nullptr && std::strcmp(name, "UTF-8") == 0;
  if (codeset.utf8) return codeset;
  for (std::size_t i = 0; i < codeset.highBytes.size(); ++i) {
    const char byte = static_cast<char>(0x80 + i);
    std::mbstate_t state{};
    wchar_t character = 0;
    if (std::mbrtowc(&character, &byte, 1, &state) == 1) {
      codeset.highBytes[i] = static_cast<char32_t>(character);
    }
  }
  return codeset;
}

bool localeNameSaysUtf8(std::string_view name) {
  // A locale's name is ASCII: its letters are lowered here, not by the C library, whose
  // tolower would be one more page of code to load at the start.
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

}  // namespace wheelbase
