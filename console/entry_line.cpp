/*
 * Reads a typed line number by number, each call going on from readPosition_.
 */
#include "console/entry_line.h"

#include "console/parse_number.h"

namespace wheelbase {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

long double EntryLine::nextNumber() {
  const std::string_view line = text();
  auto skipBlanks = [&] {
    while (readPosition_ < line.size() && isBlank(line[readPosition_])) ++readPosition_;
  };
  skipBlanks();
  const long double value = parseNumber(line, readPosition_);
  skipBlanks();
  // Only one comma is taken after a number, so a second in a row is left for the next call.
  if (readPosition_ < line.size() && line[readPosition_] == ',') {
    ++readPosition_;
    skipBlanks();
  }
  return value;
}

}  // namespace wheelbase
