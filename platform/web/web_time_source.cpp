#include "platform/web/web_time_source.h"

#include "platform/web/page.h"

namespace wheelbase {

WebTimeSource::WebTimeSource()
    : day_(Page::localSecondsSinceMidnight(), std::chrono::steady_clock::now()) {}

long double WebTimeSource::secondsSinceMidnight() {
  return day_.secondsSinceMidnight(std::chrono::steady_clock::now());
}

// Rounded up, so the sleep never ends before its time and wakes again at once.
void WebTimeSource::sleepFor(std::chrono::nanoseconds duration) {
  Page::sleep(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(duration).count()));
}

}  // namespace wheelbase
