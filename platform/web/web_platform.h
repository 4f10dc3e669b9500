#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform.h"
#include "screen/text_screen.h"
#include "vt/glyph_table.h"

namespace wheelbase {

// A web page with an 80 by 25 terminal widget: always a terminal, always UTF-8. What the
// program would write on its standard streams goes to the widget too.
class WebPlatform final : public Platform {
 public:
  explicit WebPlatform(ScreenSize needed) : needed_(needed), glyphs_(GlyphTable::forLocale(true)) {}

  std::optional<std::string> terminalProblem() override { return std::nullopt; }
  bool reserveMemory() override;
  void writeStandardOutput(std::string_view text) override;
  void writeStandardError(std::string_view text) override;
  std::unique_ptr<TerminalSession> takeOver() override;

 private:
  ScreenSize needed_;
  const GlyphTable& glyphs_;
  std::string buffer_;  // the bytes of one screen update
};

}  // namespace wheelbase
