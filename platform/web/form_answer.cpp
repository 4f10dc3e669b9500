#include "platform/web/form_answer.h"

#include <emscripten.h>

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
  explicit OneLine(std::string_view value)
      : line_{value.substr(0, InputLine::Kept), value.size(),
              value.find('\0') == std::string_view::npos} {}
  const InputLine* nextLine() override { return std::exchange(next_, nullptr); }

 private:
  InputLine line_;
  const InputLine* next_ = &line_;
};

std::string answer(std::string_view value, std::vector<std::string_view> arguments) {
  TextInMemory output;
  TextInMemory errors;
  OneLine input(value);
  NoFiles files;
  // The page speaks UTF-8, and its form has no typed input to end and no files.
  CommandLine({output, errors, input, files}, InputCodeset{},
              {Machine::Conventions, Machine::Build, WallClock::localDateTime})
      .run(arguments);
  return output.text() + errors.text();
}

}  // namespace

std::string FormAnswer::lineOf(std::string_view value) {
  return answer(value, {"-"});
}

std::string FormAnswer::explanationOf(std::string_view value) {
  return answer(value, {"--explain", "-"});
}

}  // namespace wheelbase

// The value comes as UTF-8 bytes with their length, so a NUL typed into the form stays part
// of it. The answer stays until the next call, long enough for the script to copy it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wbs_form_answer(const char* value, int length,
                                                            int explain) {
  static std::string answer;
  const std::string_view text(value, static_cast<std::size_t>(length));
  answer = explain != 0 ? wheelbase::FormAnswer::explanationOf(text)
                        : wheelbase::FormAnswer::lineOf(text);
  return answer.c_str();
}
