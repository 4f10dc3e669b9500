#include "cli/value_text.h"

#include <charconv>
#include <optional>

#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

template <typename Number>
void appendShortestOf(std::string& into, Number value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  into.append(text, result.ptr);
}

}  // namespace

// A float has at most 149 binary places, so as many decimals show it exactly.
std::string ValueText::exact(float value) {
  char text[256];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                    std::chars_format::fixed, 149);
  std::string expansion(text, result.ptr);
  expansion.erase(expansion.find_last_not_of('0') + 1);
  if (expansion.back() == '.') expansion.pop_back();
  return expansion;
}

std::string ValueText::shortest(float value) {
  std::string text;
  appendShortestOf(text, value);
  return text;
}

std::string ValueText::shortest(long double value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

void ValueText::appendShortest(std::string& into, long double value) {
  appendShortestOf(into, value);
}

std::string ValueText::speed(float speed) {
  std::string shown;
  appendSpeed(shown, speed);
  return shown;
}

void ValueText::appendSpeed(std::string& into, float speed) {
  const std::optional<std::string_view> field = NumberPicture::field(speed);
  if (!field) {
    // Beyond the field, which no speed of the model is: the picture's own text.
    into += NumberPicture::format(speed);
    return;
  }
  into += field->substr(field->find_first_not_of(' '));
}

}  // namespace wheelbase
