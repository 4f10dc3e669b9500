#pragma once

#include <string_view>

#include "host/input_codeset.h"

namespace wheelbase {

// The codeset of the user's locale, with the characters its single bytes above 127 stand for
// when it is not UTF-8. A name that says UTF-8 is enough; any other sets the character type
// once for the whole program (setlocale of LC_CTYPE alone) and is judged by its codeset, or,
// when it is not installed, as not UTF-8.
InputCodeset localeCodeset();

// Whether a locale's name (de_DE.UTF-8, en_US.utf8) says its codeset is UTF-8.
bool localeNameSaysUtf8(std::string_view name);

}  // namespace wheelbase
