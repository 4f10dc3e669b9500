/*
 * A thin pass-through that spares callers from including the writer's header.
 */
#include "estimate/scientific_text.h"

#include "estimate/decimal_text_writer.h"

namespace wheelbase {

std::string ScientificText::of(double value, int precision) {
  return DecimalTextWriter::scientific(value, precision);
}

}  // namespace wheelbase
