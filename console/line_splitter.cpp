#include "console/line_splitter.h"

#include <utility>

namespace wheelbase {

std::optional<InputLine> LineSplitter::take(std::string_view& text) {
  if (afterCarriageReturn_ && !text.empty()) {
    afterCarriageReturn_ = false;
    if (text.front() == '\n') text.remove_prefix(1);
  }
  const std::size_t end = text.find_first_of("\r\n");
  keep(text.substr(0, end));
  if (end == std::string_view::npos) {
    text = {};
    return std::nullopt;
  }
  afterCarriageReturn_ = text[end] == '\r';
  text.remove_prefix(end + 1);
  return std::exchange(line_, InputLine{});
}

std::optional<InputLine> LineSplitter::finish() {
  afterCarriageReturn_ = false;
  if (line_.length == 0) return std::nullopt;
  return std::exchange(line_, InputLine{});
}

void LineSplitter::keep(std::string_view part) {
  line_.length += part.size();
  if (line_.text && part.find('\0') != std::string_view::npos) line_.text = false;
  const std::size_t room = InputLine::Kept - line_.start.size();
  line_.start.append(part.substr(0, room));
}

}  // namespace wheelbase
