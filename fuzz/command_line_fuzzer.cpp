// Arbitrary bytes as the command line's standard input, read whole and in chunks of every
// size, and as one argument: through the input decoder, the line splitter, the number reader
// and the escaper. Nothing may crash; the lines read in chunks are the lines read whole; no
// byte written is a raw control, no character one a terminal shows as nothing; no line of an
// explanation is wider than 80 columns.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/channel_line_input.h"
#include "cli/command_line.h"
#include "cli/escaped_code_points.h"
#include "host/file_opener.h"
#include "screen/utf8.h"

namespace {

using namespace wheelbase;

// The input in reads of the sizes `sizes` gives in turn (all of it at once when empty).
class ChunkedInput final : public ByteSource {
 public:
  ChunkedInput(std::string_view input, std::string_view sizes) : input_(input), sizes_(sizes) {}
  std::optional<std::size_t> read(char* into, std::size_t size) override {
    std::size_t chunk = size;
    if (!sizes_.empty()) {
      chunk = 1 + static_cast<unsigned char>(sizes_[next_++ % sizes_.size()]) % 64;
    }
    const std::string_view piece = input_.substr(0, std::min(chunk, size));
    std::copy(piece.begin(), piece.end(), into);
    input_.remove_prefix(piece.size());
    return piece.size();
  }
  std::string failure() const override { return "none"; }

 private:
  std::string_view input_;
  std::string_view sizes_;
  std::size_t next_ = 0;
};

class Collected final : public TextOutput {
 public:
  void write(std::string_view text) override { text_ += text; }
  void flush() override {}
  std::string text_;
};

struct Run {
  std::string output;
  std::string errors;
  bool operator==(const Run&) const = default;
};

Run run(std::vector<std::string_view> arguments, std::string_view input, std::string_view sizes) {
  Collected output;
  Collected errors;
  ChunkedInput channel(input, sizes);
  ChannelLineInput lines(channel, output);
  const CommandLine::Machine machine{
      {"Ctrl+D", ""},
      {"a fuzzed system", "a compiler"},
      [] { return LocalDateTime{}; },
      [] {
        return RunningCopy{"", "a fuzzed copy has no file", "a fuzzed system"};
      }};
  NoFiles files;  // an argument names no file here: the fuzzed bytes are the values
  CommandLine({output, errors, lines, files}, InputCodeset{}, machine).run(arguments);
  return {output.text_, errors.text_};
}

bool isEscaped(char32_t character) {
  return std::any_of(std::begin(EscapedCodePoints::Ranges), std::end(EscapedCodePoints::Ranges),
                     [character](const EscapedCodePoints::Range& range) {
                       return character >= range.first && character <= range.last;
                     });
}

// Every byte a tab, a line end, printable ASCII or part of a character a terminal shows;
// with `widest`, no line wider (a character outside ASCII as two columns).
void checkShown(std::string_view text, std::size_t widest) {
  std::size_t columns = 0;
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte == '\n') {
      columns = 0;
      text.remove_prefix(1);
      continue;
    }
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) std::abort();
    std::size_t length = 1;
    if (byte >= 0x80) {
      const Utf8::Reading reading = Utf8::read(text);
      if (reading.kind != Utf8::Reading::Kind::Character) std::abort();
      if (reading.character <= 0x9F || isEscaped(reading.character)) std::abort();
      length = reading.length;
    }
    columns += byte >= 0x80 ? 2 : 1;
    if (columns > widest) std::abort();
    text.remove_prefix(length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first bytes choose the chunks' sizes; all of them are the input.
  const std::string_view sizes = bytes.substr(0, 8);
  const Run whole = run({"-"}, bytes, {});
  if (run({"-"}, bytes, sizes) != whole) std::abort();
  checkShown(whole.output, SIZE_MAX);
  checkShown(whole.errors, SIZE_MAX);
  const Run explained = run({"--explain", "-"}, bytes, sizes);
  if (explained != run({"--explain", "-"}, bytes, {})) std::abort();
  checkShown(explained.output, 80);
  checkShown(explained.errors, SIZE_MAX);
  // The bytes as one argument, as a shell passes them: up to a NUL.
  const std::string_view argument = bytes.substr(0, bytes.find('\0'));
  checkShown(run({"--explain", "--", argument}, {}, {}).output, 80);
  const Run line = run({"--", argument}, {}, {});
  checkShown(line.output, SIZE_MAX);
  checkShown(line.errors, SIZE_MAX);
  return 0;
}
