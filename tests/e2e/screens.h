#pragma once

// What the end-to-end tests expect to read on the terminal, written from the screen layout.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "tests/support/pty_session.h"

namespace wheelbase::testing {

inline PtySession::Options program(int rows = 25, int columns = 80) {
  PtySession::Options options;
  options.binary = WBS_BINARY;
  options.rows = rows;
  options.columns = columns;
  return options;
}

inline std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}

// A row as it should read: `text` from `column` on, blanks elsewhere (text is ASCII here).
inline std::string row(int column, std::string_view text) {
  std::string line = blanks(80);
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

inline const std::string Prompt = blanks(14) + "Wheelbase Reduction (in inches)(99 for help)? ";
inline const std::string AccuracyQuestion =
    blanks(15) + "Do you wish to read Accuracy Statement (Y/N)?";
inline const std::string RunAgainQuestion =
    blanks(16) + "Do you wish to run the program again (Y/N)?";
inline const std::string SignatureLine = blanks(26) + "Jo Tallmer,P.I., Lic# 5930";

inline bool rowsAre(const VtermScreen& screen, const std::map<int, std::string>& rows) {
  for (int r = 1; r <= screen.rows(); ++r) {
    const auto it = rows.find(r);
    if (screen.row(r) != (it == rows.end() ? blanks(80) : it->second)) return false;
  }
  return true;
}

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

// The terminal as the program found it: the same settings, and the cursor visible.
inline void expectTerminalGivenBack(const PtySession& session) {
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_TRUE(sameSettings(session.settingsNow(), session.settingsBefore()));
}

inline bool titleShown(const VtermScreen& s) {
  return s.row(12).rfind(Prompt, 0) == 0;
}

}  // namespace wheelbase::testing
