#pragma once

#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace wheelbase::testing {

// A real terminal emulator (libvterm) that bytes are fed into, read back cell by cell.
class VtermScreen {
 public:
  VtermScreen(int rows, int columns);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void feed(std::string_view bytes);
  void resize(int rows, int columns);
  // One row as UTF-8, blanks included, counted from 1.
  std::string row(int row) const;
  // The character in a cell, counted from 1; a blank for an empty cell.
  char32_t cell(int row, int column) const;
  // Whether the cell is drawn without attributes (no reverse, bold, underline and the like).
  bool plain(int row, int column) const;
  int cursorRow() const;
  int cursorColumn() const;
  bool cursorVisible() const { return cursorVisible_; }
  int bells() const { return bells_; }
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Called by libvterm.
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  void ring() { ++bells_; }

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
  int rows_;
  int columns_;
  bool cursorVisible_ = true;
  int bells_ = 0;
};

std::string utf8(char32_t c);

}  // namespace wheelbase::testing
