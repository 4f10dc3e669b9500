#pragma once

#include <cstddef>
#include <string_view>

#include "platform/web/page.h"
#include "screen/text_screen.h"
#include "vt/byte_port.h"

namespace wheelbase {

// The page's terminal widget as the VT key source and display use it: the bytes it sends for
// the keys (UTF-8, and a VT terminal's sequences for the keys without a character), the bytes
// it shows, and its size, always 80 by 25.
class WidgetPort final : public BytePort {
 public:
  std::size_t readWaiting(char* into, std::size_t size) override {
    return Page::takeInput(into, size);
  }
  bool write(std::string_view bytes) override {
    Page::write(bytes);
    return true;
  }
  ScreenSize size() const override { return {TextScreen::MaxRows, TextScreen::MaxColumns}; }
};

}  // namespace wheelbase
