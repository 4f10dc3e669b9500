/*
 * Passes each conversion on to DecimalTextWriter, the alias that WBS_HAVE_FLOAT_TO_CHARS points at
 * one of two implementations, so callers need not know which is built.
 */
#include "estimate/decimal_text.h"

#include "estimate/decimal_text_writer.h"

namespace wheelbase {

std::string DecimalText::shortest(float value) {
  return DecimalTextWriter::shortest(value);
}

std::string DecimalText::shortest(long double value) {
  return DecimalTextWriter::shortest(value);
}

std::string DecimalText::exact(float value) {
  return DecimalTextWriter::exact(value);
}

std::string DecimalText::exact(long double value) {
  return DecimalTextWriter::exact(value);
}

}  // namespace wheelbase
