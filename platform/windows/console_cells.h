#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/text_screen.h"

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

// The cells of the window from `first` to `last` (both included) to be written as cells()
// holds them.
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

// The Windows console as a grid of cells: what its window shows, and for each update of the
// text screen the smallest rectangle that holds every changed cell and the cursor if it
// moved. No I/O: the platform writes what the update names. A window smaller than `needed`
// gets the too-small notice.
class ConsoleCells {
 public:
  // How the console is handed back.
  enum class HandBack {
    AtTheEnd,      // the cursor where the screen has it
    OnTheRowBelow  // the run was ended from outside: the cursor at the start of the next row
  };

  explicit ConsoleCells(ScreenSize needed) : needed_(needed) {}

  // The window's size; the next update draws it all, or the notice.
  void resize(ScreenSize window);
  bool tooSmall() const { return window_.rows < needed_.rows || window_.columns < needed_.columns; }

  ConsoleUpdate render(const TextScreen& screen);
  // The cursor shown where `how` says; at the end on a too-small window the screen's text as
  // lines that fit its width, the cursor on the row below them.
  ConsoleUpdate handBack(const TextScreen* screen, HandBack how);

  // What the window shows, after the last update.
  Cell cell(ConsolePlace place) const { return cells_[index(place)]; }

 private:
  std::size_t index(ConsolePlace place) const {
    return static_cast<std::size_t>(place.row * window_.columns + place.column);
  }
  void put(ConsolePlace place, Cell cell, ConsoleUpdate& update);
  void clear(ConsoleUpdate& update);
  void renderNotice(ConsoleUpdate& update);
  void setCursor(ConsoleCursor cursor, ConsoleUpdate& update);
  ConsolePlace onWindow(ScreenPosition position) const;

  const ScreenSize needed_;
  ScreenSize window_{TextScreen::MaxRows, TextScreen::MaxColumns};
  std::vector<Cell> cells_ =
      std::vector<Cell>(static_cast<std::size_t>(TextScreen::MaxRows * TextScreen::MaxColumns));
  bool known_ = false;  // the cells are what the window shows
  bool noticeShown_ = false;
  std::uint64_t clearCount_ = 0;
  std::uint64_t toneCount_ = 0;
  std::optional<ConsoleCursor> cursor_;
};

}  // namespace wheelbase
