#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_screen.h"
#include "vt/byte_port.h"

namespace wheelbase::testing {

// A VT terminal in memory: the bytes it has sent and not yet given, each write it took, its
// size, and whether it has gone away.
class FakePort final : public BytePort {
 public:
  std::size_t readWaiting(char* into, std::size_t size) override {
    const std::size_t count = std::min(size, sent.size());
    sent.copy(into, count);
    sent.erase(0, count);
    ++reads;
    return count;
  }
  bool write(std::string_view bytes) override {
    if (gone) return false;
    writes.emplace_back(bytes);
    return true;
  }
  ScreenSize size() const override { return terminalSize; }

  std::string sent;  // typed, not yet read
  int reads = 0;
  std::vector<std::string> writes;
  ScreenSize terminalSize{TextScreen::MaxRows, TextScreen::MaxColumns};
  bool gone = false;
};

}  // namespace wheelbase::testing
