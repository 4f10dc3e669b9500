#include "platform/web/web_running_copy.h"

#include <emscripten.h>

#include <array>
#include <string>

// The browser's user agent written into the buffer as UTF-8, cut to fit; the bytes written.
EM_JS(int, wbs_user_agent, (char* buffer, int size),
      { return stringToUTF8(String(navigator.userAgent), buffer, size); });

namespace wheelbase {

RunningCopy WebRunningCopy::find() {
  std::array<char, 1024> agent{};
  const int length = wbs_user_agent(agent.data(), static_cast<int>(agent.size()));
  return {"", "the page has no program file to hash",
          length > 0 ? std::string(agent.data(), static_cast<std::size_t>(length))
                     : "a browser that gives no user agent"};
}

}  // namespace wheelbase
