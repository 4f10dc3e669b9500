/*
 * Plays whole sessions of the program against scripted keys, a fake clock and an in-memory screen,
 * and compares the 25 rows left at the end. A ProgramRun feeds its key batches through Lifecycle
 * to ProgramFlow, while HistoryDisplay keeps the last screen and the texts of earlier ones. A
 * session ends with the program's own status, or with -1 when it waits for a key the script lacks,
 * which lets a test stop at a chosen question. The checks on the screen come after run(), which
 * fills it.
 */
#include "flow/program_flow.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "flow/screen_texts.h"
#include "tests/support/case_label.h"
#include "tests/support/entry_results.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::rowWith;
using testing::ScriptedKeys;
using testing::ScriptExhausted;

// Remembers every row text that was ever on the screen, to tell what was shown and gone, and
// counts the writes of the out-of-range key line (after each the cursor is at row 20, column 50).
class HistoryDisplay final : public testing::CopyingDisplay {
 public:
  void show(const TextScreen& screen) override {
    CopyingDisplay::show(screen);
    // The base class must copy the screen first, because the rows inserted here are its copy.
    seen.insert(rows.begin(), rows.end());
    if (screen.cursorPosition() == ScreenPosition{20, 50}) ++keyLineWrites;
  }
  std::set<std::string> seen;
  int keyLineWrites = 0;
};

std::vector<KeyPress> keys(std::string_view text) {
  return ScriptedKeys::keysFor(text);
}

// The whole program on the in-memory screen, keys and clock, as main runs it.
class ProgramRun {
 public:
  // Each batch of keys comes at one wait; the first batch is typed ahead.
  explicit ProgramRun(std::vector<std::vector<KeyPress>> batches) : keys_(std::move(batches)) {}

  // Runs until the program ends (its status) or waits for a key the script lacks (-1).
  int run() {
    bool exhausted = false;
    const int status =
        Lifecycle(platform).run([&](TextScreen& screen, Keyboard& keyboard, Clock& clock) {
          // Caught inside the function Lifecycle runs, so Lifecycle sees an ordinary return and
          // ends in its usual way. The status it gives then is replaced by -1, which keeps a
          // session cut short apart from one that ended with 0.
          try {
            ProgramFlow(screen, keyboard, clock).run();
          } catch (const ScriptExhausted&) {
            exhausted = true;
          }
        });
    return exhausted ? -1 : status;
  }

  // The screen holds exactly these rows (written from column 1); all others are blank.
  void expectScreen(const std::map<int, std::string>& rows) const {
    // A failed ASSERT leaves this function alone, not the calling test; here it guards the row
    // lookups below.
    ASSERT_EQ(display_.rows.size(), 25u);
    for (int row = 1; row <= 25; ++row) {
      const auto it = rows.find(row);
      // Rows missing from the map are compared with 80 spaces, so text left over from an earlier
      // screen fails the test too.
      const std::string expected = it == rows.end() ? std::string(80, ' ') : rowWith(1, it->second);
      // The loop variable hides the member function of the same name, hence this->.
      EXPECT_EQ(this->row(row), expected) << "row " << row;
    }
  }
  const std::string& row(int row) const { return display_.rows.at(std::size_t(row - 1)); }
  ScreenPosition cursor() const { return display_.cursor; }
  bool cursorVisible() const { return display_.cursorVisible; }
  // Needs the full padded row, as rowWith builds it, and cannot tell on which row the text stood.
  bool everShown(std::string_view row) const { return display_.seen.count(std::string(row)) > 0; }
  int keyLineWrites() const { return display_.keyLineWrites; }

  testing::FakeTimeSource time{{1000.0L}};
  ScriptedKeys keys_;
  HistoryDisplay display_;
  // Built from the three members above, so it must be declared after them.
  testing::FakePlatform platform{display_, keys_, time};
};

std::string prompt(std::string_view typed) {
  return std::string(ScreenTexts::EntryPrompt) + "? " + std::string(typed);
}

// The prompt with its question mark and blank fills 60 columns of row 12, so an empty entry leaves
// the cursor at column 61.
std::map<int, std::string> titleWith(std::string_view typed) {
  const auto& t = ScreenTexts::TitleLines;
  return {{5, std::string(t[0])},
          {6, std::string(t[1])},
          {7, std::string(t[2])},
          {8, std::string(t[3])},
          {12, prompt(typed)}};
}

std::string resultRow(std::string_view number) {
  return std::string(19, ' ') + "ESTIMATED Equivalent Speed =  " + std::string(number) + " mph";
}

// A typed entry and what the screen shows for it: the speed, "out of range", or "too large"
// (run-time error 6).
using testing::EntryResult;

class Classification : public ::testing::TestWithParam<EntryResult> {};

TEST_P(Classification, ShowsTheResultOrTheOutOfRangeMessageUnderTheTitle) {
  const EntryResult& c = GetParam();
  ProgramRun run({keys(c.entry + "\r")});
  auto rows = titleWith(c.entry);
  if (c.result == "too large") {
    ASSERT_EQ(run.run(), 6);
    rows[14] = "Error 6  at pgm-ctr: 3 ";
    run.expectScreen(rows);
  } else if (c.result != "out of range") {
    // Whatever is neither "too large" nor "out of range" is taken as the speed itself, so a
    // misspelt outcome in the table would be looked for on row 18.
    ASSERT_EQ(run.run(), -1);
    rows[18] = resultRow(c.result);
    rows[22] = std::string(ScreenTexts::AccuracyQuestion);
    run.expectScreen(rows);
    EXPECT_EQ(run.cursor(), (ScreenPosition{23, 1}));
  } else {
    ASSERT_EQ(run.run(), -1);
    rows[18] = std::string(9, ' ') + std::string(ScreenTexts::OutOfRangeMessage);
    rows[20] = std::string(24, ' ') + std::string(ScreenTexts::OutOfRangeKeyLine);
    run.expectScreen(rows);
    EXPECT_EQ(run.cursor(), (ScreenPosition{21, 1}));
  }
  EXPECT_FALSE(run.cursorVisible());
}

const auto caseLabel = [](const auto& info) { return testing::labelFor(info.param.entry); };
// The table that the command line's and the page's tests hold too.
INSTANTIATE_TEST_SUITE_P(Entries, Classification, ::testing::ValuesIn(testing::entryResults()),
                         caseLabel);
// What only the screen reads so: a line without a number is 0, out of range.
INSTANTIATE_TEST_SUITE_P(WithoutANumber, Classification,
                         ::testing::Values(EntryResult{"", "out of range"},
                                           EntryResult{"abc", "out of range"}),
                         caseLabel);

TEST(ProgramFlow, NinetyNineShowsTheHelpScreenThenAFreshTitle) {
  // Three spellings of one value: help is chosen by the number read, not by the text typed.
  for (const char* typed : {"99", "99.0", "9.9E1"}) {
    SCOPED_TRACE(typed);
    ProgramRun run({keys(std::string(typed) + "\r")});
    ASSERT_EQ(run.run(), -1);
    std::map<int, std::string> rows;
    for (int i = 0; i < 17; ++i)
      rows[5 + i] = std::string(ScreenTexts::HelpLines[static_cast<std::size_t>(i)]);
    rows[23] = std::string(ScreenTexts::HelpKeyLine);
    run.expectScreen(rows);
    EXPECT_EQ(run.cursor(), (ScreenPosition{24, 1}));

    // F1 carries no character, just a scan code, and still counts as the key that leaves the help
    // screen.
    ProgramRun again({keys(std::string(typed) + "\r"), {{0, ScanCode::F1}}});
    ASSERT_EQ(again.run(), -1);
    again.expectScreen(titleWith(""));
    EXPECT_EQ(again.cursor(), (ScreenPosition{12, 61}));
    EXPECT_TRUE(again.cursorVisible());
  }
}

TEST(ProgramFlow, OutOfRangeRewritesTheKeyLineAfterEveryPollThenAsksOnRow8) {
  ProgramRun run({keys("0\r"), {}, {}, keys("x")});  // two wake-ups without a key, then a key
  ASSERT_EQ(run.run(), -1);
  // The x ends the wait and is not taken as an answer: the screen is cleared, the question stands
  // alone, and the session stops there waiting for a key.
  run.expectScreen({{8, std::string(ScreenTexts::AccuracyQuestion)}});
  EXPECT_EQ(run.cursor(), (ScreenPosition{9, 1}));
  EXPECT_EQ(run.keyLineWrites(), 3);  // after each of the three polls that found no key
}

TEST(ProgramFlow, AKeyTypedAheadOfTheOutOfRangeMessageMeansTheKeyLineNeverShows) {
  ProgramRun run({keys("0\rx")});
  ASSERT_EQ(run.run(), -1);
  run.expectScreen({{8, std::string(ScreenTexts::AccuracyQuestion)}});
  // Looked up in the history, because the screen was cleared when the waiting x was read.
  EXPECT_TRUE(run.everShown(rowWith(10, ScreenTexts::OutOfRangeMessage)));
  EXPECT_FALSE(run.everShown(rowWith(25, ScreenTexts::OutOfRangeKeyLine)));
  EXPECT_EQ(run.keyLineWrites(), 0);
}

TEST(ProgramFlow, NoAfterOutOfRangeAsksToRunAgainOnRow9) {
  ProgramRun run({keys("0\r"), keys("x"), keys("n")});
  ASSERT_EQ(run.run(), -1);
  run.expectScreen({{8, std::string(ScreenTexts::AccuracyQuestion)},
                    {9, std::string(ScreenTexts::RunAgainQuestion)}});
  EXPECT_EQ(run.cursor(), (ScreenPosition{10, 1}));
}

TEST(ProgramFlow, YesShowsTheStatementWithTheRunAgainQuestionOnRow22) {
  ProgramRun run({keys("5.1\r"), keys("y"), keys(" ")});
  ASSERT_EQ(run.run(), -1);
  std::map<int, std::string> rows;
  for (int i = 0; i < 7; ++i)
    rows[4 + i] = std::string(ScreenTexts::StatementLines[static_cast<std::size_t>(i)]);
  // The offset grows by one from the eighth line on, which leaves row 11 blank: line index 6 is on
  // row 10, index 7 on row 12.
  for (int i = 7; i < 15; ++i)
    rows[5 + i] = std::string(ScreenTexts::StatementLines[static_cast<std::size_t>(i)]);
  rows[21] = std::string(ScreenTexts::StatementKeyLine);
  rows[22] = std::string(ScreenTexts::RunAgainQuestion);
  run.expectScreen(rows);
  EXPECT_EQ(run.cursor(), (ScreenPosition{23, 1}));
}

TEST(ProgramFlow, UpperCaseYIsNoAtBothQuestions) {
  ProgramRun run({keys("5.1\r"), keys("Y")});
  ASSERT_EQ(run.run(), -1);
  auto rows = titleWith("5.1");
  // 5.1 falls under 2.5 x W + 7.5, which gives 20.25, and the half rounds away from zero to 20.3.
  rows[18] = resultRow("20.3");
  rows[22] = std::string(ScreenTexts::AccuracyQuestion);
  rows[23] = std::string(ScreenTexts::RunAgainQuestion);
  run.expectScreen(rows);
  EXPECT_EQ(run.cursor(), (ScreenPosition{24, 1}));

  // At the second question Y again counts as no, so the program says farewell and ends with status
  // 0.
  ProgramRun farewell({keys("5.1\r"), keys("Y"), keys("Y")});
  EXPECT_EQ(farewell.run(), 0);
  EXPECT_EQ(farewell.row(8), rowWith(1, ScreenTexts::FarewellBox[0]));
}

TEST(ProgramFlow, KeysTypedAheadAnswerTheQuestions) {
  ProgramRun run({keys("5.1\rny")});
  ASSERT_EQ(run.run(), -1);
  run.expectScreen(titleWith(""));
  EXPECT_TRUE(run.everShown(rowWith(1, ScreenTexts::RunAgainQuestion)));
  EXPECT_EQ(run.keys_.waits, 1);  // only the new entry waits
}

TEST(ProgramFlow, RunAgainClearsTheResultAndAsksAgainEachTime) {
  ProgramRun run({keys("5.1\r"), keys("n"), keys("y"), keys("6\r"), keys("n"), keys("y")});
  ASSERT_EQ(run.run(), -1);
  run.expectScreen(titleWith(""));
  EXPECT_TRUE(run.everShown(rowWith(1, resultRow("22.5"))));
}

TEST(ProgramFlow, ALongEntryWrapsAndTheResultStaysOnRow18) {
  // Columns 61 to 80 of row 12 take the first 20 characters and row 13 the other 14. Reading stops
  // after 5.1, so the blanks and the x do not change the speed.
  const std::string typed = "5.1" + std::string(30, ' ') + "x";  // 34 characters
  ProgramRun run({keys(typed + "\r")});
  ASSERT_EQ(run.run(), -1);
  auto rows = titleWith(typed.substr(0, 20));
  rows[13] = typed.substr(20);
  rows[18] = resultRow("20.3");
  rows[22] = std::string(ScreenTexts::AccuracyQuestion);
  run.expectScreen(rows);
}

TEST(ProgramFlow, TheFarewellScreenStaysFiveSecondsThenTheProgramEnds) {
  ProgramRun run({keys("5.1\r"), keys("n"), keys("n")});
  EXPECT_EQ(run.run(), 0);
  std::map<int, std::string> rows;
  for (int i = 0; i < 13; ++i)
    rows[8 + i] = std::string(ScreenTexts::FarewellBox[static_cast<std::size_t>(i)]);
  rows[21] = std::string(ScreenTexts::SignatureLine);
  run.expectScreen(rows);
  EXPECT_EQ(run.cursor(), (ScreenPosition{22, 1}));
  // The upper bound leaves a tenth of a second for the wait to overshoot, but would catch a second
  // pause.
  EXPECT_GE(run.time.slept, std::chrono::seconds(5));
  EXPECT_LT(run.time.slept, std::chrono::milliseconds(5100));
  EXPECT_EQ(run.platform.handedBack, 1);
}

TEST(ProgramFlow, KeysTypedDuringTheFarewellStayUnread) {
  ProgramRun run({keys("5.1\rnn")});
  // The typed-ahead nn answers both questions, so the farewell is reached without a wait; abc
  // arrives during its pause, and all three keys must still be there at the end.
  run.time.whileSleeping = [&] { run.keys_.typeNow(keys("abc")); };
  EXPECT_EQ(run.run(), 0);
  EXPECT_EQ(run.keys_.waiting(), 3u);
}

TEST(ProgramFlow, ANumberTooLargeToStoreEndsWithError6OnRow14) {
  // The largest single is about 3.4 x 10^38. The overflow comes before the range check, so -1E39
  // ends with the error and not with the out-of-range message.
  for (const char* typed : {"1E39", "-1E39", "1E306"}) {
    SCOPED_TRACE(typed);
    ProgramRun run({keys(std::string(typed) + "\r")});
    EXPECT_EQ(run.run(), 6);
    auto rows = titleWith(typed);
    rows[14] = "Error 6  at pgm-ctr: 3 ";
    run.expectScreen(rows);
    // The error text is 23 characters long with its final blank, and the cursor stays right behind
    // it on the same row.
    EXPECT_EQ(run.cursor(), (ScreenPosition{14, 24}));
  }
}

}  // namespace
}  // namespace wheelbase
