#include "platform/web/form_answer.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/text_streams.h"
#include "host/wall_clock.h"
#include "platform/web/machine.h"

namespace wheelbase {
namespace {

// What the command line writes, kept in memory.
class TextInMemory final : public TextOutput {
 public:
  void write(std::string_view text) override { text_ += text; }
  void flush() override {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The form's value as the only line of the command line's input, kept as a line is.
class OneLine final : public LineInput {
 public:
  explicit OneLine(const InputLine& value) : line_(value) {}
  const InputLine* nextLine() override { return std::exchange(next_, nullptr); }

 private:
  InputLine line_;
  const InputLine* next_ = &line_;
};

std::string answer(const InputLine& value, std::vector<std::string_view> arguments) {
  TextInMemory output;
  TextInMemory errors;
  OneLine input(value);
  NoFiles files;
  // The page speaks UTF-8, and its form has no typed input to end and no files.
  CommandLine(
      {output, errors, input, files}, InputCodeset{},
      {Machine::Conventions, Machine::Build, WallClock::localDateTime, Machine::runningCopy})
      .run(arguments);
  return output.text() + errors.text();
}

}  // namespace

std::string FormAnswer::lineOf(const InputLine& value) {
  return answer(value, {"-"});
}

std::string FormAnswer::explanationOf(const InputLine& value) {
  return answer(value, {"--explain", "-"});
}

}  // namespace wheelbase

// The room the page writes a value's first bytes into, as UTF-8: as many as the command line
// keeps of a line, on the heap, so that a value of any size set by a script costs the same.
extern "C" EMSCRIPTEN_KEEPALIVE char* wbs_form_room() {
  static std::array<char, wheelbase::InputLine::Kept> room;
  return room.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int wbs_form_room_size() {
  return static_cast<int>(wheelbase::InputLine::Kept);
}

// The value: its first `kept` bytes in the room, its whole length in bytes, whether it is text
// (holds no NUL byte). The answer stays until the next call, long enough for the script to
// copy it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wbs_form_answer(int kept, double length, int text,
                                                            int explain) {
  static std::string answer;
  const wheelbase::InputLine value{
      std::string_view(wbs_form_room(), std::min(static_cast<std::size_t>(std::max(kept, 0)),
                                                 wheelbase::InputLine::Kept)),
      static_cast<std::uint64_t>(length), text != 0};
  answer = explain != 0 ? wheelbase::FormAnswer::explanationOf(value)
                        : wheelbase::FormAnswer::lineOf(value);
  return answer.c_str();
}
