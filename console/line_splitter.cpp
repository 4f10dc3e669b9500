/*
 * Cuts text that arrives in pieces into lines ended by LF, CR or CR LF, counting every byte but
 * keeping only the first InputLine::Kept. The caller repeats take on the same view until it gives
 * null, and calls finish at the end for an unended last line. The pointer given is to line_
 * itself, which the next take overwrites.
 */
#include "console/line_splitter.h"

#include <algorithm>

namespace wheelbase {

const InputLine* LineSplitter::take(std::string_view& text) {
  // The pair may be split between pieces: "a\r" and then "\nb" gives "a" and starts "b", with no
  // empty line between.
  if (afterCarriageReturn_ && !text.empty()) {
    afterCarriageReturn_ = false;
    if (text.front() == '\n') text.remove_prefix(1);
  }
  const auto lineEnd =
      std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
  const auto end = static_cast<std::size_t>(lineEnd - text.begin());
  keep(text.substr(0, end));
  if (lineEnd == text.end()) {
    text = {};
    return nullptr;
  }
  afterCarriageReturn_ = text[end] == '\r';
  text.remove_prefix(end + 1);
  return give();
}

const InputLine* LineSplitter::finish() {
  afterCarriageReturn_ = false;
  if (given_ || line_.length == 0) return nullptr;
  return give();
}

void LineSplitter::keep(std::string_view part) {
  if (given_) {
    given_ = false;
    line_.start.clear();
    line_.length = 0;
    line_.text = true;
  }
  line_.length += part.size();
  if (line_.text && std::find(part.begin(), part.end(), '\0') != part.end()) line_.text = false;
  const std::size_t room = InputLine::Kept - line_.start.size();
  line_.start.append(part.substr(0, room));
}

const InputLine* LineSplitter::give() {
  given_ = true;
  return &line_;
}

}  // namespace wheelbase
