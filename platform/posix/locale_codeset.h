#pragma once

#include <string_view>

#include "host/input_codeset.h"

namespace wheelbase {

// The codeset of the user's locale, whose character type is set once for the whole program
// (setlocale of LC_CTYPE alone), with the characters its single bytes above 127 stand for when
// it is not UTF-8. A locale that is named but not installed is judged by its name.
InputCodeset localeCodeset();

// Whether a locale's name (de_DE.UTF-8, en_US.utf8) says its codeset is UTF-8.
bool localeNameSaysUtf8(std::string_view name);

}  // namespace wheelbase
