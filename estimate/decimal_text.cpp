#include "estimate/decimal_text.h"

#include "estimate/decimal_text_writer.h"
#include "estimate/software_decimal_text.h"

namespace wheelbase {

std::string DecimalText::shortest(float value) {
  return DecimalTextWriter::shortest(value);
}

#if LDBL_MANT_DIG >= 64
std::string DecimalText::shortest(long double value) {
  return DecimalTextWriter::shortest(value);
}
#endif

std::string DecimalText::exact(float value) {
  return DecimalTextWriter::exact(value);
}

#if LDBL_MANT_DIG >= 64
std::string DecimalText::exact(long double value) {
  return DecimalTextWriter::exact(value);
}
#endif

std::string DecimalText::shortest(const SoftwareExtended& value) {
  return SoftwareDecimalText::shortest(value);
}

std::string DecimalText::exact(const SoftwareExtended& value) {
  return SoftwareDecimalText::exact(value);
}

}  // namespace wheelbase
