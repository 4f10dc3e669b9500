/*
 * Wraps a libvterm terminal so that a test can write raw bytes to it and ask what it shows. The
 * constructor ties the object to the library's callbacks and feed hands it the bytes; cursor
 * visibility and bells come back through the callbacks, while cells and the cursor position are
 * read on demand. Rows and columns count from 1 for callers and from 0 in libvterm.
 */
#include "tests/support/vterm_screen.h"

#include <vterm.h>

namespace wheelbase::testing {
namespace {

int onSetTermProp(VTermProp prop, VTermValue* value, void* user) {
  if (prop == VTERM_PROP_CURSORVISIBLE)
    static_cast<VtermScreen*>(user)->setCursorVisible(value->boolean);
  return 1;
}

int onBell(void* user) {
  static_cast<VtermScreen*>(user)->ring();
  return 1;
}

VTermScreenCallbacks callbacks() {
  VTermScreenCallbacks cb{};
  cb.settermprop = onSetTermProp;
  cb.bell = onBell;
  return cb;
}

// libvterm keeps the pointer it is given, so the table has to outlive the terminals.
const VTermScreenCallbacks Callbacks = callbacks();

}  // namespace

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // U+2554 gives 0xE2 0x95 0x94: its top 4 bits, then 6, then 6.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

VtermScreen::VtermScreen(int rows, int columns) : rows_(rows), columns_(columns) {
  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // The callbacks get this object's address, so it must not move while the terminal lives.
  vterm_screen_set_callbacks(screen_, &Callbacks, this);
  vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() {
  // Frees the screen as well, which belongs to the terminal.
  vterm_free(vterm_);
}

void VtermScreen::feed(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

void VtermScreen::resize(int rows, int columns) {
  // row() reads up to columns_, so the stored size has to follow the terminal's.
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
}

char32_t VtermScreen::cell(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

bool VtermScreen::plain(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return !cell.attrs.bold && !cell.attrs.underline && !cell.attrs.italic && !cell.attrs.blink &&
         !cell.attrs.reverse && !cell.attrs.strike;
}

std::string VtermScreen::row(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += utf8(cell(row, column));
  return text;
}

int VtermScreen::cursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.row + 1;
}

int VtermScreen::cursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.col + 1;
}

}  // namespace wheelbase::testing
