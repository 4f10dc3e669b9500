#include "flow/key_code_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wheelbase {
namespace {

// A console's key events stand beside the key they made, the first two of them and how many
// more came; bytes as the terminal sent them.
TEST(KeyCodeViewer, ShowsTheFirstEventsOfAKeyAndHowManyMore) {
  EXPECT_EQ(KeyCodeViewer::eventsText({}, 0), "");
  EXPECT_EQ(KeyCodeViewer::eventsText({"vk 41 sc 1e ch 0061 cks 0000"}, 1),
            "vk 41 sc 1e ch 0061 cks 0000");
  EXPECT_EQ(KeyCodeViewer::eventsText(
                {"vk 10 sc 2a ch 0000 cks 0010", "vk 41 sc 1e ch 0041 cks 0010"}, 3),
            "vk 10 sc 2a ch 0000 cks 0010  vk 41 sc 1e ch 0041 cks 0010 +1");
  EXPECT_EQ(KeyCodeViewer::hexBytes("\x1bOP", 3), "1b 4f 50");
}

}  // namespace
}  // namespace wheelbase
