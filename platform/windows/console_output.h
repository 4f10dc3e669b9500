#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "host/platform.h"
#include "platform/windows/console_renderer.h"
#include "screen/deferred_display.h"
#include "screen/text_screen.h"

namespace wheelbase {

// The text screen in the console's window, through the console's cell API: when the program
// waits, the rectangle of cells changed since the last frame in one WriteConsoleOutputW, the
// cursor by SetConsoleCursorPosition and SetConsoleCursorInfo. A write that fails means the
// console is gone: the run ends with RunInterrupted. The destructor hands the cursor back as at
// the end.
class ConsoleOutput final : public DeferredDisplay {
 public:
  // `cursorSize`: the cursor's size as found, kept when it is shown or hidden; `buffer` holds
  // the cells of one update, reserved at start.
  ConsoleOutput(HANDLE output, ScreenSize needed, DWORD cursorSize, std::vector<CHAR_INFO>& buffer);
  ~ConsoleOutput() override { handBack(HandBack::AtTheEnd); }
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  bool showsNotice() const override { return renderer_.tooSmall(); }
  // The window's size read again and the screen drawn in full: after a resize.
  void repaint();
  // The window read again, and the screen drawn in full if its size or place changed.
  void followWindow();
  // What the window still lacks of the screen, then the cursor visible where `how` puts it, at
  // the end in the window as it is then; once; never fails.
  void handBack(HandBack how);

 private:
  void draw(const TextScreen& screen) override;
  bool readWindow();
  void fitCells();
  void refit();
  // False when the console refused a call.
  bool apply(const ConsoleUpdate& update);
  bool writeCells(const ConsoleRegion& region);
  bool writeLines(const std::vector<std::u16string>& lines);
  // `row` of the buffer moved down by one, the buffer scrolled when it is the last.
  bool nextRow(SHORT& row);
  void add(char16_t character, std::uint8_t attribute);
  bool writeBuffer(const ConsoleRegion& region);
  bool placeCursor(const ConsoleCursor& cursor);

  HANDLE output_;
  ConsoleRenderer renderer_;
  DWORD cursorSize_;
  std::vector<CHAR_INFO>& buffer_;
  SMALL_RECT window_{0, 0, TextScreen::MaxColumns - 1, TextScreen::MaxRows - 1};
  COORD bufferSize_{TextScreen::MaxColumns, TextScreen::MaxRows};
  bool handedBack_ = false;
  bool lost_ = false;
};

}  // namespace wheelbase
