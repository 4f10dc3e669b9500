#include "platform/windows/console_output.h"

#include <algorithm>

#include "screen/code_page_437.h"

namespace wheelbase {

ConsoleOutput::ConsoleOutput(HANDLE output, ScreenSize needed, DWORD cursorSize,
                             std::vector<CHAR_INFO>& buffer)
    : output_(output), renderer_(needed), cursorSize_(cursorSize), buffer_(buffer) {
  readWindow();
  fitCells();
}

void ConsoleOutput::draw(const TextScreen& screen) {
  if (apply(renderer_.render(screen))) return;
  lost_ = true;
  throw RunInterrupted::terminalLost();
}

void ConsoleOutput::repaint() {
  readWindow();
  refit();
}

void ConsoleOutput::followWindow() {
  if (readWindow()) refit();
}

// The renderer told the window's size, and the screen drawn anew in it.
void ConsoleOutput::refit() {
  fitCells();
  redraw();
}

void ConsoleOutput::handBack(HandBack how) {
  if (handedBack_ || lost_) return;
  handedBack_ = true;
  bool drawing = behind();
  switch (how) {
    case HandBack::AtTheEnd:
      // The last pause read no input: the window may have changed unseen since.
      if (readWindow() && screen() != nullptr) {
        fitCells();
        drawing = true;
      }
      break;
    case HandBack::ForAWhile:
    case HandBack::OnTheRowBelow:
      break;
  }
  caughtUp();
  if (drawing && !apply(renderer_.render(*screen()))) return;
  apply(renderer_.handBack(screen(), how));
}

// True when the window's size or place is not the one last read. A console that cannot tell
// its window is taken to show the whole grid.
bool ConsoleOutput::readWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output_, &info)) return false;
  const SMALL_RECT& now = info.srWindow;
  const bool changed = now.Left != window_.Left || now.Top != window_.Top ||
                       now.Right != window_.Right || now.Bottom != window_.Bottom;
  window_ = now;
  bufferSize_ = info.dwSize;
  return changed;
}

void ConsoleOutput::fitCells() {
  renderer_.resize({window_.Bottom - window_.Top + 1, window_.Right - window_.Left + 1});
}

bool ConsoleOutput::apply(const ConsoleUpdate& update) {
  bool done = true;
  for (std::uint64_t tone = 0; tone < update.tones; ++tone) {
    done = WriteConsoleW(output_, L"\a", 1, nullptr, nullptr) && done;
  }
  // Hidden while the cells change under a cursor that is shown after them, as a terminal's is
  // while it draws: a console host that shows the cells at once then shows no cursor out of
  // place.
  if (update.changed && update.cursor && update.cursor->visible) {
    const CONSOLE_CURSOR_INFO hidden{cursorSize_, FALSE};
    done = SetConsoleCursorInfo(output_, &hidden) && done;
  }
  if (update.changed) done = writeCells(*update.changed) && done;
  if (!update.lines.empty()) done = writeLines(update.lines) && done;
  if (update.cursor) done = placeCursor(*update.cursor) && done;
  return done;
}

bool ConsoleOutput::writeCells(const ConsoleRegion& region) {
  buffer_.clear();
  for (int row = region.first.row; row <= region.last.row; ++row) {
    for (int column = region.first.column; column <= region.last.column; ++column) {
      const Cell cell = renderer_.cell({row, column});
      add(static_cast<char16_t>(CodePage437::shownCodePoint(cell.code)), cell.attribute);
    }
  }
  return writeBuffer(region);
}

// From the window's top down, as text is written: past the buffer's last row the console's
// own new line scrolls the buffer up (behind a pseudo-console the terminal keeps the line
// above in its history), so every line stays and the cursor ends on the row below the last.
bool ConsoleOutput::writeLines(const std::vector<std::u16string>& lines) {
  bool done = true;
  SHORT row = window_.Top;
  for (const std::u16string& line : lines) {
    if (!line.empty()) {
      buffer_.clear();
      for (const char16_t unit : line) add(unit, Cell::NormalAttribute);
      const int last = static_cast<int>(line.size()) - 1;
      done = writeBuffer({{row - window_.Top, 0}, {row - window_.Top, last}}) && done;
    }
    done = nextRow(row) && done;
  }
  return done;
}

bool ConsoleOutput::nextRow(SHORT& row) {
  if (row < bufferSize_.Y - 1) {
    ++row;
    return true;
  }
  return SetConsoleCursorPosition(output_, {window_.Left, row}) &&
         WriteConsoleW(output_, L"\r\n", 2, nullptr, nullptr);
}

void ConsoleOutput::add(char16_t character, std::uint8_t attribute) {
  CHAR_INFO info{};
  info.Char.UnicodeChar = static_cast<WCHAR>(character);
  info.Attributes = attribute;
  buffer_.push_back(info);
}

// The buffer's cells, row after row, into the region of the window.
bool ConsoleOutput::writeBuffer(const ConsoleRegion& region) {
  const COORD size{static_cast<SHORT>(region.last.column - region.first.column + 1),
                   static_cast<SHORT>(region.last.row - region.first.row + 1)};
  SMALL_RECT target{static_cast<SHORT>(window_.Left + region.first.column),
                    static_cast<SHORT>(window_.Top + region.first.row),
                    static_cast<SHORT>(window_.Left + region.last.column),
                    static_cast<SHORT>(window_.Top + region.last.row)};
  return WriteConsoleOutputW(output_, buffer_.data(), size, {0, 0}, &target);
}

// A place below the console's last row is its last row.
bool ConsoleOutput::placeCursor(const ConsoleCursor& cursor) {
  const COORD at{static_cast<SHORT>(window_.Left + cursor.at.column),
                 static_cast<SHORT>(std::min(window_.Top + cursor.at.row, bufferSize_.Y - 1))};
  const CONSOLE_CURSOR_INFO info{cursorSize_, cursor.visible};
  const bool moved = !cursor.visible || SetConsoleCursorPosition(output_, at);
  return SetConsoleCursorInfo(output_, &info) && moved;
}

}  // namespace wheelbase
