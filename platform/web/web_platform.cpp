/*
 * Sends both standard streams to the page and lends its update buffer to the session it creates,
 * so it must outlive that session.
 */
#include "platform/web/web_platform.h"

#include "platform/web/page.h"
#include "platform/web/web_session.h"
#include "vt/vt_renderer.h"

namespace wheelbase {

// Room for an update is reserved in the buffer the session draws into.
bool WebPlatform::reserveMemory() {
  return tryReserve(buffer_, VtRenderer::UpdateReserve);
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
