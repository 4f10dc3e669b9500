#include "platform/windows/console_title.h"

#include <windows.h>

namespace wheelbase {

// A console's title holds at most this many characters (the old consoles' limit).
constexpr DWORD TitleLimit = 1024;

ConsoleTitle::ConsoleTitle() {
  found_.resize(TitleLimit + 1);
  SetLastError(ERROR_SUCCESS);
  const DWORD length = GetConsoleTitleW(found_.data(), TitleLimit + 1);
  // 0 with no error is an empty title, which is given back as found too.
  if (length == 0 && GetLastError() != ERROR_SUCCESS) return;
  found_.resize(length);
  set_ = SetConsoleTitleW(Shown) != FALSE;
}

ConsoleTitle::~ConsoleTitle() {
  if (set_) SetConsoleTitleW(found_.c_str());
}

}  // namespace wheelbase
