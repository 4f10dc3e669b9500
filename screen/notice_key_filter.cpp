#include "screen/notice_key_filter.h"

namespace wheelbase {

std::optional<KeyPress> NoticeKeyFilter::takeKey() {
  for (;;) {
    const auto key = keys_.takeKey();
    if (!key || !display_.showsNotice()) return key;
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
