#include "platform/windows/wall_clock.h"

#include <windows.h>

namespace wheelbase {

long double WallClock::localSecondsSinceMidnight() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return local.wHour * 3600.0L + local.wMinute * 60.0L + local.wSecond +
         local.wMilliseconds / 1000.0L;
}

}  // namespace wheelbase
