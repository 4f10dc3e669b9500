#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "screen/frame_emitter.h"
#include "screen/text_screen.h"

namespace wheelbase {

// How the terminal is handed back.
enum class HandBack {
  ForAWhile,     // the program goes on later (a stop): the cursor where the screen has it
  AtTheEnd,      // the run is over: the cursor where the screen has it
  OnTheRowBelow  // the run was ended from outside: the cursor at the start of the next row
};

// What a terminal must show of the text screen now, for every platform alike: nothing until
// the program first clears the screen (the terminal keeps what it had), the whole terminal
// cleared when what it shows is unknown, each tone once, the too-small notice in place of the
// screen on a terminal smaller than `needed`, and then only the cells that differ from what
// the terminal shows. A clearing is every cell blank, drawn as that difference unless a full
// clear costs less; the rows below the screen's last character are erased at once where that
// costs less than erasing their ends; a scroll of the screen moves the terminal's rows where
// that costs less. The emitter says each step in its terminal's terms, and what the steps cost
// there (`costs`).
class FramePolicy {
 public:
  FramePolicy(ScreenSize needed, FrameCosts costs) : needed_(needed), costs_(costs) {}

  // The terminal's size; the next frame draws everything, or the notice.
  void resize(ScreenSize terminal);
  // What the terminal shows is unknown (it was given back for a while).
  void invalidate();
  bool tooSmall() const {
    return terminal_.rows < needed_.rows || terminal_.columns < needed_.columns;
  }
  // Whether a frame of this screen draws on the terminal at all.
  bool draws(const TextScreen& screen) const { return tooSmall() || screen.clearCount() > 0; }
  bool noticeShown() const { return noticeShown_; }
  ScreenSize terminal() const { return terminal_; }
  // What the terminal shows at a place of the grid.
  Cell shown(ScreenPosition at) const { return shown_[index(at)]; }
  int gridColumns() const { return gridColumns_; }

  void render(const TextScreen& screen, FrameEmitter& emitter);
  // The cursor handed back where `how` says; when the run ends while the notice is up, the
  // screen's text in its place.
  void handBack(const TextScreen* screen, HandBack how, FrameEmitter& emitter);

 private:
  std::size_t index(ScreenPosition at) const {
    return static_cast<std::size_t>((at.row - 1) * gridColumns_ + at.column - 1);
  }
  ScreenPosition onTerminal(ScreenPosition position) const;
  static int blankEnd(const TextScreen& screen, int row, int columns);
  int changed(const TextScreen& screen, int row, int first, int last, int shownRow) const;
  bool erasesEnd(const TextScreen& screen, int row, int blankFrom, int columns) const;
  bool clearingIsCheaper(const TextScreen& screen, int rows, int columns) const;
  std::optional<ScreenPosition> eraseBelowFrom(const TextScreen& screen, int rows,
                                               int columns) const;
  void scrollLikeTheScreen(const TextScreen& screen, FrameEmitter& emitter, int columns);

  const ScreenSize needed_;
  const FrameCosts costs_;
  ScreenSize terminal_{TextScreen::MaxRows, TextScreen::MaxColumns};
  // What the terminal shows of the grid, laid out as the grid last drawn.
  std::array<Cell, TextScreen::MaxColumns * TextScreen::MaxRows> shown_{};
  int gridColumns_ = TextScreen::MaxColumns;
  bool shownKnown_ = false;
  bool noticeShown_ = false;
  std::uint64_t clearCount_ = 0;
  std::uint64_t scrollCount_ = 0;
  std::uint64_t toneCount_ = 0;
};

}  // namespace wheelbase
