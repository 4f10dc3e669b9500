#include "cli/line_splitter.h"

#include <algorithm>

#include "cli/text_escaper.h"

namespace wheelbase {

const InputLine* LineSplitter::take(std::string_view& text) {
  if (afterCarriageReturn_ && !text.empty()) {
    afterCarriageReturn_ = false;
    if (text.front() == '\n') text.remove_prefix(1);
  }
  if (given_) startLine();
  // One look at each byte: one that stands for itself (most), a line end, or another, which
  // the line's writer must escape; a NUL also makes the line no text.
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (TextEscaper::standsForItself(c)) continue;
    if (c == '\n' || c == '\r') break;
    if (c == '\0') line_.text = false;
    line_.plain = false;
  }
  if (end == text.size()) {
    keep(text);
    text = {};
    return nullptr;
  }
  if (line_.length == 0) {
    // The whole line is in the text: seen where it stands, not copied.
    line_.start = text.substr(0, std::min(end, InputLine::Kept));
    line_.length = end;
    if (end != 0) line_.last = text[end - 1];
  } else {
    keep(text.substr(0, end));
  }
  afterCarriageReturn_ = text[end] == '\r';
  text.remove_prefix(end + 1);
  given_ = true;
  return &line_;
}

const InputLine* LineSplitter::finish() {
  afterCarriageReturn_ = false;
  if (given_ || line_.length == 0) return nullptr;
  given_ = true;
  return &line_;
}

void LineSplitter::startLine() {
  given_ = false;
  kept_.clear();
  line_ = InputLine{};
  line_.plain = true;
}

void LineSplitter::keep(std::string_view part) {
  if (part.empty()) return;
  line_.length += part.size();
  line_.last = part.back();
  kept_.append(part.substr(0, InputLine::Kept - kept_.size()));
  line_.start = kept_;
}

}  // namespace wheelbase
