/*
 * Models each expected screen as a sparse map from 1-based row number to a full 80-cell line, and
 * compares it with what the emulated terminal holds; a row absent from the map must be blank. A
 * test takes its launch options from here, starts a session, waits on a predicate until the screen
 * has settled, and only then runs the reporting comparison. The result screen is built on the
 * title's map, so a change to the title carries over to it. Smaller helpers cut lines for narrow
 * terminals and check what the program did to its terminal and how much it has read.
 */
#pragma once

// What the end-to-end tests expect to read on the terminal, written from the screen layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/pty_session.h"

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

// 14 blanks and 46 characters fill 60 cells, so the cursor waits at column 61 and typed keys
// appear from there.
inline const std::string Prompt = blanks(14) + "Wheelbase Reduction (in inches)(99 for help)? ";
inline const std::string AccuracyQuestion =
    blanks(15) + "Do you wish to read Accuracy Statement (Y/N)?";
// Appears on row 23 when the accuracy question is answered "no", but on row 22 after the statement
// has been read.
inline const std::string RunAgainQuestion =
    blanks(16) + "Do you wish to run the program again (Y/N)?";
inline const std::string SignatureLine = blanks(26) + "Jo Tallmer,P.I., Lic# 5930";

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

inline std::map<int, std::string> titleRows(std::string_view typed) {
  return {{5, row(24, "Motorcycle Speed Estimation")},
          {6, row(36, "via")},
          {7, row(29, "Wheelbase Reduction")},
          {8, row(32, "(Fork Crush)")},
          {12, row(1, Prompt + std::string(typed))}};
}

// The title with the entry, its result and the question below it.
inline std::map<int, std::string> resultRows(std::string_view typed, std::string_view speed) {
  auto rows = titleRows(typed);
  // The speed is passed in as text, for example "20.3" for an entry of "5.1", so the program's
  // arithmetic and rounding are checked against the test's own figure.
  rows[18] = row(20, "ESTIMATED Equivalent Speed =  " + std::string(speed) + " mph");
  rows[22] = row(16, "Do you wish to read Accuracy Statement (Y/N)?");
  return rows;
}

// Row 22 is left out on purpose of the map, and so must be blank.
inline std::map<int, std::string> helpRows() {
  return {
      {5, row(6, "This program is useful to automobile accident investigators or")},
      {6, row(1, "reconstructionists.  It is capable of calculating a reasonable")},
      {7, row(1, "estimate of impact speed for a motorcycle that has collided with")},
      {8, row(1, "an automobile or similar NON-FIXED object.")},
      {9, row(6, "In short, the algorithms used come from a study in which")},
      {10, row(1, "a multitude of motorcycles were collided with cars in an attempt")},
      {11, row(1, "to simulate realistic crashes.  There are some limitations to the")},
      {12, row(1, "accuracy (see Accuracy Statement which is offered after a calculation")},
      {13, row(1, "is carried out).  Even though bikes have different weights, etc.,")},
      {14, row(1, "the study found that other factors made up for such variances and")},
      {15, row(1, "the algorithms can be used with some reliance.")},
      {16, row(6, "To use the program, simply type in the number of inches")},
      {17, row(1, "(including tenths of an inch) of reduction in actual wheelbase (after")},
      {18, row(1, "impact) from original wheelbase.  Such original wheelbase data can be")},
      {19, row(1, "found in owner's manuals, etc.  After doing so, your computer will")},
      {20, row(1, "calculate and display an estimate of the speed required to bend the")},
      {21, row(1, "forks to the degree measured.")},
      {23, row(20, "-Press any key to continue-")},
  };
}

inline std::map<int, std::string> statementRows() {
  return {
      {4, row(6, "The algorithms used within this program are based upon a study")},
      {5, row(1, "conducted by A.J. Korver, et.al., entitled MOTORCYCLE COLLISION")},
      {6, row(1, "EXPERIMENTS and was published as SAE Paper #700897.")},
      {7, row(6, "Due to the differences between the test collisions and those in")},
      {8, row(1, "actual crashes, several cautions are in order.  Should any of the")},
      {9, row(1, "following conditions exist within the crash being examined, results")},
      {10, row(1, "should be considered suspect and/or corrected with further analysis.")},
      {12, row(1, "(1) Fractures in the fork structures")},
      {13, row(1, "(2) Modifications of the forks")},
      {14, row(1, "(3) Wheelbase reduction in excess of 13 inches (Contact w/engine occurs)")},
      {15, row(1, "(4) Wheelbase reduction under 1 inch (too insignificant for accuracy)")},
      {16, row(1, "(5) Impact contact in areas other than the front of the wheel")},
      {17, row(1, "(6) Impacts in which the cycle continues to expend significant")},
      {18, row(7, "energy after impact w/car")},
      {19, row(1, "(7) Impacts with non-movable barriers (will over-estimate speeds)")},
      {21, row(29, "PRESS ANY KEY TO CONTINUE")},
  };
}

// The farewell box as a UTF-8 terminal shows it.
inline std::map<int, std::string> farewellRows() {
  // Padding is written out because row() counts bytes and a box character has three: 22 + 34 + 24
  // cells make 80, with the box's edges in columns 23 and 56.
  const std::string b = blanks(22);
  const std::string after = blanks(24);
  return {
      {8, b + "╔════════════════════════════════╗" + after},
      {9, b + "║     TARNVALE INQUIRY GROUP     ║" + after},
      {10, b + "║            SERVICES            ║" + after},
      {11, b + "║     **********************     ║" + after},
      {12, b + "║  Vehicle Damage Documentation  ║" + after},
      {13, b + "║     Insurance Fraud Review     ║" + after},
      {14, b + "║      Witness Interviewing      ║" + after},
      {15, b + "║   Courtroom Exhibit Drafting   ║" + after},
      {16, b + "║     *********************      ║" + after},
      {17, b + "║      Located in Corvale,       ║" + after},
      {18, b + "║    Serving the entire State    ║" + after},
      {19, b + "║         (555) 555-0142         ║" + after},
      {20, b + "╚════════════════════════════════╝" + after},
      {21, row(1, SignatureLine)},
  };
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
