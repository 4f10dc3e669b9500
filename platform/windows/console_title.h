#pragma once

#include <string>

namespace wheelbase {

// The console window's title while the program runs: its name, not the path of the .exe that
// Windows puts there; the title found is given back when the program ends. Without a console,
// nothing.
class ConsoleTitle {
 public:
  static constexpr wchar_t Shown[] = L"wheelbase-speed";

  ConsoleTitle();
  ~ConsoleTitle();
  ConsoleTitle(const ConsoleTitle&) = delete;
  ConsoleTitle& operator=(const ConsoleTitle&) = delete;

 private:
  std::wstring found_;
  bool set_ = false;
};

}  // namespace wheelbase
