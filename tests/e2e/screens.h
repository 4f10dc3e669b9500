#pragma once

// What the end-to-end tests expect to read on the terminal: the screens of tests/screens.txt, and
// what they use to read them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/pty_session.h"
#include "tests/support/screen_table.h"

namespace wheelbase::testing {

inline PtySession::Options program(int rows = 25, int columns = 80) {
  PtySession::Options options;
  // The run under valgrind names the program built on the shared C library.
  const char* binary = std::getenv("WBS_E2E_BINARY");
  options.binary = binary != nullptr ? binary : WBS_BINARY;
  options.rows = rows;
  options.columns = columns;
  return options;
}

// Parentheses pick the count-and-character constructor; braces would try to make a two-character
// list instead.
inline std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// A row as it should read: `text` from `column` on, blanks elsewhere (text is ASCII here).
inline std::string row(int column, std::string_view text) {
  std::string line = blanks(80);
  // Overwriting as many blanks as the text has bytes keeps the line at 80: row(36, "via") is 35
  // blanks, 3 letters, 42 blanks. Text running past column 80 would lengthen the line, which then
  // matches no 80-column row; column 0 wraps to a huge position and throws.
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

// The first `cells` characters of a UTF-8 line, as a terminal that narrow shows it.
inline std::string cutToCells(std::string_view line, int cells) {
  std::string text;
  for (std::size_t at = 0; at < line.size() && cells > 0; --cells) {
    // Takes in the continuation bytes (10xxxxxx) after a lead byte, so a character is never split.
    // Each character counts as one cell: the top of the farewell box cut to 40 cells keeps 22
    // blanks and 18 three-byte box characters, 76 bytes. A shorter line comes back whole, without
    // padding.
    std::size_t length = 1;
    while (at + length < line.size() && (line[at + length] & 0xC0) == 0x80) ++length;
    text += line.substr(at, length);
    at += length;
  }
  return text;
}

// The named texts of tests/screens.txt that tests wait for on any row.
inline const std::string Prompt = expectedText("prompt");
inline const std::string AccuracyQuestion = expectedText("accuracy question");
inline const std::string RunAgainQuestion = expectedText("run again question");
inline const std::string SignatureLine = expectedText("signature");

// Records no test failure, so it can be polled while a screen is still half drawn. Map entries
// below the screen's last row are not looked at.
inline bool rowsAre(const VtermScreen& screen, const std::map<int, std::string>& rows) {
  for (int r = 1; r <= screen.rows(); ++r) {
    const auto it = rows.find(r);
    if (screen.row(r) != (it == rows.end() ? blanks(80) : it->second)) return false;
  }
  return true;
}

// EXPECT rather than ASSERT lets the loop go on, so one run reports all the rows that differ.
inline void expectRows(const VtermScreen& screen, const std::map<int, std::string>& rows) {
  for (int r = 1; r <= screen.rows(); ++r) {
    const auto it = rows.find(r);
    EXPECT_EQ(screen.row(r), it == rows.end() ? blanks(80) : it->second) << "row " << r;
  }
}

// The screens of tests/screens.txt.
inline std::map<int, std::string> titleRows(std::string_view typed) {
  return expectedScreen("title", {.typed = typed});
}

// The title with the entry, its result and the question below it.
inline std::map<int, std::string> resultRows(std::string_view typed, std::string_view speed) {
  return expectedScreen("result", {.typed = typed, .speed = speed});
}

inline std::map<int, std::string> outOfRangeRows(std::string_view typed) {
  return expectedScreen("out of range", {.typed = typed});
}

// The question alone, after the key that leaves the out-of-range screen.
inline std::map<int, std::string> questionRows() {
  return expectedScreen("question");
}

inline std::map<int, std::string> helpRows() {
  return expectedScreen("help");
}

inline std::map<int, std::string> statementRows() {
  return expectedScreen("statement");
}

// The statement with the question after it.
inline std::map<int, std::string> runAgainRows() {
  return expectedScreen("run again");
}

// The farewell box as a UTF-8 terminal shows it.
inline std::map<int, std::string> farewellRows() {
  return expectedScreen("farewell");
}

// The farewell box in the glyphs a terminal of another codeset gets.
inline std::map<int, std::string> asciiFarewellRows() {
  return expectedScreen("farewell in ASCII");
}

// The terminal as the program found it: the same settings, and the cursor visible.
inline void expectTerminalGivenBack(const PtySession& session) {
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_TRUE(sameSettings(session.settingsNow(), session.settingsBefore()));
  // Non-blocking mode belongs to the open file description, not to the termios settings, and can
  // outlast the program, so it needs its own check.
  EXPECT_FALSE(session.nonBlockingNow());
}

// One of the kernel's counts of a process's input and output: "rchar:", the bytes it has read
// so far; "wchar:", written.
inline std::uint64_t processCounter(pid_t pid, std::string_view counter) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  std::uint64_t value = 0;
  // Splitting at whitespace leaves the colon on the name, so `counter` must include it. An
  // unreadable file or unknown name gives 0, the same as a true zero. The counts only grow: take
  // one before sending keys and wait for the difference, as with 6 bytes for "5.1\rnn".
  while (io >> name >> value) {
    if (name == counter) return value;
  }
  return 0;
}

// Tests only the start of row 12, so it holds whatever has been typed, on wider terminals, and
// also while a result is showing. Check other rows or the cursor as well where that matters.
inline bool titleShown(const VtermScreen& s) {
  return s.row(12).rfind(Prompt, 0) == 0;
}

}  // namespace wheelbase::testing
