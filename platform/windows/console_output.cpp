#include "platform/windows/console_output.h"

#include <algorithm>

#include "vt/glyph_table.h"

namespace wheelbase {

ConsoleOutput::ConsoleOutput(HANDLE output, ScreenSize needed, DWORD cursorSize,
                             std::vector<CHAR_INFO>& buffer)
    : output_(output), cells_(needed), cursorSize_(cursorSize), buffer_(buffer) {
  readWindow();
}

void ConsoleOutput::show(const TextScreen& screen) {
  screen_ = &screen;
  if (apply(cells_.render(screen))) return;
  lost_ = true;
  throw RunInterrupted::terminalLost();
}

void ConsoleOutput::repaint() {
  readWindow();
  if (screen_ != nullptr) show(*screen_);
}

void ConsoleOutput::handBack(ConsoleCells::HandBack how) {
  if (handedBack_ || lost_) return;
  handedBack_ = true;
  apply(cells_.handBack(screen_, how));
}

// A console that cannot tell its window is taken to show the whole grid.
void ConsoleOutput::readWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(output_, &info)) {
    window_ = info.srWindow;
    bufferSize_ = info.dwSize;
  }
  cells_.resize({window_.Bottom - window_.Top + 1, window_.Right - window_.Left + 1});
}

bool ConsoleOutput::apply(const ConsoleUpdate& update) {
  bool done = true;
  for (std::uint64_t tone = 0; tone < update.tones; ++tone) {
    done = WriteConsoleW(output_, L"\a", 1, nullptr, nullptr) && done;
  }
  if (update.changed) done = writeCells(*update.changed) && done;
  if (!update.lines.empty()) done = writeLines(update.lines) && done;
  if (update.cursor) done = placeCursor(*update.cursor) && done;
  return done;
}

bool ConsoleOutput::writeCells(const ConsoleRegion& region) {
  const int rows = region.last.row - region.first.row + 1;
  const int columns = region.last.column - region.first.column + 1;
  buffer_.clear();
  for (int row = region.first.row; row <= region.last.row; ++row) {
    for (int column = region.first.column; column <= region.last.column; ++column) {
      const Cell cell = cells_.cell({row, column});
      CHAR_INFO info{};
      info.Char.UnicodeChar = static_cast<WCHAR>(GlyphTable::shownCodePoint(cell.code));
      info.Attributes = cell.attribute;
      buffer_.push_back(info);
    }
  }
  SMALL_RECT target{static_cast<SHORT>(window_.Left + region.first.column),
                    static_cast<SHORT>(window_.Top + region.first.row),
                    static_cast<SHORT>(window_.Left + region.last.column),
                    static_cast<SHORT>(window_.Top + region.last.row)};
  return WriteConsoleOutputW(output_, buffer_.data(),
                             {static_cast<SHORT>(columns), static_cast<SHORT>(rows)}, {0, 0},
                             &target);
}

// From the window's top down, as far as the console's rows go.
bool ConsoleOutput::writeLines(const std::vector<std::u16string>& lines) {
  bool done = true;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const int row = window_.Top + static_cast<int>(index);
    if (row >= bufferSize_.Y) break;
    if (lines[index].empty()) continue;
    buffer_.clear();
    for (const char16_t unit : lines[index]) {
      CHAR_INFO info{};
      info.Char.UnicodeChar = static_cast<WCHAR>(unit);
      info.Attributes = Cell::NormalAttribute;
      buffer_.push_back(info);
    }
    const auto width = static_cast<SHORT>(lines[index].size());
    SMALL_RECT target{window_.Left, static_cast<SHORT>(row),
                      static_cast<SHORT>(window_.Left + width - 1), static_cast<SHORT>(row)};
    done = WriteConsoleOutputW(output_, buffer_.data(), {width, 1}, {0, 0}, &target) && done;
  }
  return done;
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
