// wheelbase-speed --keycodes in a pseudo-terminal: what each key sends and the key code made of
// it, on the terminal it takes over and gives back.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

PtySession::Options keyCodes() {
  PtySession::Options options = program();
  options.arguments = {"--keycodes"};
  return options;
}

// The row of a key: its code, the bytes in hex from column 10, as text from column 41.
std::string keyRow(std::string_view code, std::string_view hex, std::string_view text) {
  std::string line = row(1, code);
  line.replace(9, hex.size(), hex);
  line.replace(40, text.size(), text);
  return line;
}

TEST(KeyCodes, EachKeyShowsItsBytesAndItsCodeUntilTheSameKeyComesThreeTimes) {
  PtySession session(keyCodes());
  ASSERT_TRUE(session.waitForRow(2, "Press the same key three times in a row to end."));
  const struct {
    std::string bytes;
    std::string row;
  } keys[] = {
      {"\x1bOP", keyRow("0;59", "1b 4f 50", "ESC O P")},        // F1, xterm
      {"a", keyRow("97", "61", "a")},                           // a letter
      {"\x1b[[A", keyRow("0;59", "1b 5b 5b 41", "ESC [ [ A")},  // F1, the Linux console
      {"\r", keyRow("13", "0d", "CR")},                         // Enter
      {"\x1b\t", keyRow("0;15", "1b 09", "ESC TAB")},           // Shift+Tab, the Linux console
      {"\xc3\xa9", keyRow("130", "c3 a9", "\\xc3 \\xa9")},      // é, code page 437 130
      {"\x1b", keyRow("27", "1b", "ESC")},                      // Esc alone, at its timeout
      {"\x1b]11;" + std::string(40, '0') + "\a5",               // a report, then a key
       keyRow("53", "1b 5d 31 31 3b 30 30 30 +39", "ESC ] 1 1 ; 0 0 0")},
  };
  int next = 5;
  for (const auto& key : keys) {
    SCOPED_TRACE(key.row);
    session.send(key.bytes);
    EXPECT_TRUE(session.waitFor([&](const VtermScreen& s) { return s.row(next) == key.row; }));
    ++next;
  }
  for (int time = 0; time < 3; ++time) session.send("x");
  ASSERT_EQ(session.waitExit(), 0);
  EXPECT_EQ(session.screen().row(next + 3), row(1, "The same key three times: the end."));
  EXPECT_EQ(session.screen().cursorRow(), next + 4);
  expectTerminalGivenBack(session);
}

// On a terminal taller than the screen the list scrolls in a region that keeps row 25; a run
// that ends on such a scroll leaves the whole terminal to scroll, as the shell expects it.
TEST(KeyCodes, AListThatScrollsToItsEndLeavesNoScrollRegion) {
  PtySession::Options options = keyCodes();
  options.rows = 30;
  PtySession session(options);
  ASSERT_TRUE(session.waitForRow(2, "Press the same key three times in a row to end."));
  for (char key = 'a'; key <= 'z'; ++key) {
    session.send(std::string(1, key));
    ASSERT_TRUE(session.waitFor([&](const VtermScreen& s) {
      for (int r = 5; r <= 24; ++r) {
        if (s.row(r).find(std::to_string(key)) == 0) return true;
      }
      return false;
    }));
  }
  session.send("zz");
  ASSERT_EQ(session.waitExit(), 0);
  ASSERT_EQ(session.screen().row(23), row(1, "The same key three times: the end."));
  // What the program sent, and then a line feed on row 24: it moves the cursor to row 25 on
  // a terminal without a scroll region, where one of rows 1 to 24 would scroll them instead.
  VtermScreen terminal(30, 80);
  terminal.feed(session.receivedSince(0));
  terminal.feed("\x1b[24;1H\n");
  EXPECT_EQ(terminal.cursorRow(), 25);
  expectTerminalGivenBack(session);
}

TEST(KeyCodes, TheHelpNamesTheViewer) {
  PtySession::Options options = program();
  options.arguments = {"--help"};
  PtySession session(options);
  ASSERT_EQ(session.waitExit(), 0);
  EXPECT_TRUE(session.waitFor([](const VtermScreen& s) {
    for (int r = 1; r <= 25; ++r) {
      if (s.row(r).find("--keycodes") != std::string::npos) return true;
    }
    return false;
  }));
}

}  // namespace
}  // namespace wheelbase::testing
