#pragma once

#include <string_view>

namespace wheelbase {

// What the run-time error report needs of the screen it is written on.
class ReportScreen {
 public:
  virtual ~ReportScreen() = default;
  virtual void newLine() = 0;
  virtual void writeChars(std::string_view text) = 0;
};

}  // namespace wheelbase
