/*
 * Reads keys from the wrapped source first and checks the notice afterwards, starting over until a
 * key arrives without it.
 */
#include "screen/notice_key_filter.h"

namespace wheelbase {

std::size_t NoticeKeyFilter::takeKeys(std::span<KeyPress> into) {
  for (;;) {
    const std::size_t count = keys_.takeKeys(into);
    if (count == 0 || !display_.showsNotice()) return count;
  }
}

void NoticeKeyFilter::awaitKey() {
  for (;;) {
    keys_.awaitKey();
    if (!display_.showsNotice()) return;
    keys_.takeKey();  // dropped
  }
}

}  // namespace wheelbase
