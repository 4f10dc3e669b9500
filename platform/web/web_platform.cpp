#include "platform/web/web_platform.h"

#include <new>

#include "platform/web/page.h"
#include "platform/web/web_session.h"

namespace wheelbase {

bool WebPlatform::reserveMemory() {
  try {
    buffer_.reserve(64 * 1024);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void WebPlatform::writeStandardOutput(std::string_view text) {
  Page::write(text);
}

void WebPlatform::writeStandardError(std::string_view text) {
  Page::write(text);
}

std::unique_ptr<TerminalSession> WebPlatform::takeOver() {
  return std::make_unique<WebSession>(glyphs_, needed_, buffer_);
}

}  // namespace wheelbase
