/*
 * Writes a double in scientific notation through whichever library the build provides, using a
 * fixed local buffer.
 */
#include "estimate/scientific_text.h"

#include <charconv>
#include <cstdio>

namespace wheelbase {

std::string ScientificText::of(double value, int precision) {
#if WBS_HAVE_FLOAT_TO_CHARS
  return byToChars(value, precision);
#else
  return byPrintf(value, precision);
#endif
}

std::string ScientificText::byPrintf(double value, int precision) {
  // Sign, point, exponent and closing zero leave room for a precision of up to 55.
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
  return std::string(text, static_cast<std::size_t>(length));
}

#if WBS_HAVE_FLOAT_TO_CHARS
std::string ScientificText::byToChars(double value, int precision) {
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision);
  // to_chars adds no closing zero, so its end pointer bounds the text.
  return std::string(text, result.ptr);
}
#endif

}  // namespace wheelbase
