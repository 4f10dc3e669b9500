// Arbitrary terminal bytes through the key decoder, the line editor, the renderer and the
// entry's estimate: nothing may crash, the cursor stays on the grid, the line within 255.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "estimate/line_estimate.h"
#include "screen/keyboard.h"
#include "screen/runtime_error.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"
#include "vt/key_decoder.h"
#include "vt/vt_renderer.h"

namespace {

using namespace wheelbase;

class RenderingDisplay final : public Display {
 public:
  RenderingDisplay() : glyphs_(true), renderer_(glyphs_, {24, 80}) { renderer_.resize({25, 80}); }
  void show(const TextScreen& screen) override {
    const ScreenPosition cursor = screen.cursorPosition();
    if (cursor.row < 1 || cursor.row > 25 || cursor.column < 1 || cursor.column > 80) std::abort();
    bytes_.clear();
    renderer_.render(screen, bytes_);
  }

 private:
  GlyphTable glyphs_;
  VtRenderer renderer_;
  std::string bytes_;
};

// Keys decoded from the input, a few bytes at a time, with time passing between the pieces;
// once the input is used up, Enter ends the entry.
class DecodedKeys final : public KeySource {
 public:
  explicit DecodedKeys(std::string_view input) : input_(input), decoder_(InputCodeset{}) {}
  // As the terminal's key source hands them over: in batches.
  std::optional<KeyPress> takeKey() override { return takeOne(); }
  std::size_t takeKeys(std::span<KeyPress> into) override { return decoder_.take(into); }
  void awaitKey() override {
    while (decoder_.queued() == 0) {
      if (input_.empty()) {
        decoder_.expire(now_ + std::chrono::seconds(1));
        if (decoder_.queued() == 0) decoder_.feed("\r", now_);
        return;
      }
      const std::size_t piece = 1 + static_cast<unsigned char>(input_[0]) % 7;
      const auto gap = std::chrono::milliseconds(static_cast<unsigned char>(input_[0]) % 80);
      input_.remove_prefix(1);
      const std::string_view bytes = input_.substr(0, piece);
      input_.remove_prefix(bytes.size());
      now_ += gap;
      decoder_.feed(bytes, now_);
      decoder_.expire(now_);
    }
  }
  bool exhausted() const { return input_.empty() && decoder_.queued() == 0; }

 private:
  std::string_view input_;
  KeyDecoder decoder_;
  Instant now_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RenderingDisplay display;
  TextScreen screen(80, 25, display);
  DecodedKeys keys(std::string_view(reinterpret_cast<const char*>(data), size));
  Keyboard keyboard(keys, screen);
  screen.clearScreen();
  // Typing can raise no run-time error: one escaping here is a finding.
  for (int entry = 0; entry < 64 && !keys.exhausted(); ++entry) {
    const std::string_view line =
        keyboard.runEntry({.prompt = "Wheelbase?", .questionMark = true, .endLine = true});
    if (line.size() > EntryLine::Capacity) std::abort();
    LineEstimate::of(line);
  }
  return 0;
}
