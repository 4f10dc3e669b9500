#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/frame_emitter.h"
#include "screen/frame_policy.h"
#include "screen/text_screen.h"

namespace wheelbase {

// A place in the console's window, counted from 0 at its top left.
struct ConsolePlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const ConsolePlace&, const ConsolePlace&) = default;
};

struct ConsoleCursor {
  ConsolePlace at;
  bool visible = false;
  friend bool operator==(const ConsoleCursor&, const ConsoleCursor&) = default;
};

// The cells of the window from `first` to `last` (both included) to be written as cell()
// gives them.
struct ConsoleRegion {
  ConsolePlace first;
  ConsolePlace last;
  friend bool operator==(const ConsoleRegion&, const ConsoleRegion&) = default;
};

// What the console must be told to show what the text screen holds.
struct ConsoleUpdate {
  std::uint64_t tones = 0;
  std::optional<ConsoleRegion> changed;
  // Lines of text written from the window's top down, below its bottom too where the console
  // has rows there: the screen's text at the end on a window too small for it.
  std::vector<std::u16string> lines;
  std::optional<ConsoleCursor> cursor;  // when it changed
};

// The frame policy said in the console's terms: for each update of the text screen the
// smallest rectangle of the window that holds every changed cell, and the cursor if it moved.
// No I/O: the platform writes what the update names.
class ConsoleRenderer final : private FrameEmitter {
 public:
  explicit ConsoleRenderer(ScreenSize needed) : policy_(needed, Costs) {}

  // An update is one rectangle of cells in one call, a clear or an erased row end only
  // widening it, so these decide which cells an update names, never what the window shows:
  // counted as a VT terminal counts its bytes, so that both draw the same frames. The rows are
  // never moved: its scroll declines, and the cells are drawn whatever a move would cost.
  static constexpr FrameCosts Costs{4, 3, 16, 3, 3, 2};

  // The window's size; the next update draws it all, or the notice.
  void resize(ScreenSize window) { policy_.resize(window); }
  bool tooSmall() const { return policy_.tooSmall(); }

  ConsoleUpdate render(const TextScreen& screen);
  // The cursor shown where `how` says; at the end on a too-small window the screen's text as
  // lines that fit its width, the cursor on the row below them.
  ConsoleUpdate handBack(const TextScreen* screen, HandBack how);

  // What the window shows, after the last update.
  Cell cell(ConsolePlace place) const;

 private:
  void tone() override;
  void clear() override;
  bool scroll(int bottom, int rows) override;
  void eraseRowEnd(ScreenPosition from) override;
  void eraseBelow(ScreenPosition from) override;
  void notice(const std::vector<std::string>& lines) override;
  void cell(ScreenPosition at, Cell cell) override;
  void cursor(ScreenPosition at, bool visible) override;
  void finalText(const std::vector<std::string>& lines) override;
  void handCursorBack(std::optional<ScreenPosition> at, bool rowBelow) override;

  void include(ConsolePlace place);
  void setCursor(ConsoleCursor cursor);
  void handCursor(ConsolePlace place);
  ConsolePlace onWindow(ScreenPosition at) const { return {at.row - 1, at.column - 1}; }

  FramePolicy policy_;
  ConsoleUpdate update_;             // the update being made
  std::vector<std::string> notice_;  // the notice's rows while it is shown
  std::optional<ConsoleCursor> cursor_;
};

}  // namespace wheelbase
