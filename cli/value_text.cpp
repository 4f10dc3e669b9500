/*
 * Turns speeds and other numbers into text, leaving the digits to the decimal and picture helpers.
 * The forms that return a string start from an empty one and share their work with the appending
 * forms.
 */
#include "cli/value_text.h"

#include <optional>

#include "estimate/decimal_text.h"
#include "estimate/number_picture.h"

namespace wheelbase {
namespace {

// Keeps the number's own type: a float widened to long double could need more digits to be told
// from its neighbours.
template <typename Number>
void appendShortestOf(std::string& into, Number value) {
  into += DecimalText::shortest(value);
}

}  // namespace

std::string ValueText::exact(float value) {
  return DecimalText::exact(value);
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
  // The field must hold more than blanks, or substr would throw.
  into += field->substr(field->find_first_not_of(' '));
}

}  // namespace wheelbase
