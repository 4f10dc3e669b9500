// The layout facts of the fixed texts: where each begins, that each fits its row, and how many
// rows each screen's texts take. The words themselves are checked where the user reads them,
// on the terminal (tests/screens.txt).
#include "flow/screen_texts.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "flow/result_line.h"

namespace wheelbase {
namespace {

int leadingBlanks(std::string_view text) {
  return static_cast<int>(text.find_first_not_of(' '));
}

// A text that fits its row as written from column 1: no trailing blank, no control code, and
// its last character at or before column 80, so the fit rule never moves it.
void expectFitsItsRow(std::string_view text) {
  SCOPED_TRACE(std::string(text));
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), ' ');
  EXPECT_LE(text.size(), 80u);
  for (const char c : text) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

TEST(ScreenTexts, EveryTextFitsItsRow) {
  for (const auto lines : {std::span<const std::string_view>(ScreenTexts::TitleLines),
                           std::span<const std::string_view>(ScreenTexts::HelpLines),
                           std::span<const std::string_view>(ScreenTexts::StatementLines),
                           std::span<const std::string_view>(ScreenTexts::FarewellBox)}) {
    for (const std::string_view line : lines) expectFitsItsRow(line);
  }
  for (const std::string_view text :
       {ScreenTexts::EntryPrompt, ScreenTexts::HelpKeyLine, ScreenTexts::AccuracyQuestion,
        ScreenTexts::StatementKeyLine, ScreenTexts::RunAgainQuestion,
        ScreenTexts::OutOfRangeMessage, ScreenTexts::OutOfRangeKeyLine, ScreenTexts::SignatureLine,
        ScreenTexts::ResultLabel, ScreenTexts::ResultUnit}) {
    expectFitsItsRow(text);
  }
}

TEST(ScreenTexts, TextsWrittenFromColumn1BeginInTheirColumns) {
  const struct {
    std::string_view text;
    int column;
  } placed[] = {
      {ScreenTexts::TitleLines[0], 24},    {ScreenTexts::TitleLines[1], 36},
      {ScreenTexts::TitleLines[2], 29},    {ScreenTexts::TitleLines[3], 32},
      {ScreenTexts::EntryPrompt, 15},      {ScreenTexts::HelpKeyLine, 20},
      {ScreenTexts::AccuracyQuestion, 16}, {ScreenTexts::StatementKeyLine, 29},
      {ScreenTexts::RunAgainQuestion, 17}, {ScreenTexts::SignatureLine, 27},
      {ScreenTexts::OutOfRangeMessage, 1}, {ScreenTexts::OutOfRangeKeyLine, 1},
      {ScreenTexts::ResultLabel, 1},       {ScreenTexts::ResultUnit, 1},
  };
  for (const auto& [text, column] : placed) EXPECT_EQ(leadingBlanks(text) + 1, column) << text;
}

TEST(ScreenTexts, TheEntryTypingBeginsInColumn61) {
  EXPECT_EQ(ScreenTexts::EntryPrompt.size() + std::string_view("? ").size() + 1, 61u);
}

TEST(ScreenTexts, TheFarewellBoxStandsInColumns23To56) {
  const auto& box = ScreenTexts::FarewellBox;
  for (std::size_t i = 0; i < box.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(box[i].size(), 56u);
    EXPECT_EQ(leadingBlanks(box[i]), 22);
    const bool top = i == 0;
    const bool bottom = i + 1 == box.size();
    EXPECT_EQ(box[i][22], top ? '\xC9' : bottom ? '\xC8' : '\xBA');  // column 23
    EXPECT_EQ(box[i][55], top ? '\xBB' : bottom ? '\xBC' : '\xBA');  // column 56
    if (top || bottom) {
      EXPECT_EQ(box[i].substr(23, 32), std::string(32, '\xCD'));
    }
  }
}

TEST(ScreenTexts, TheResultLineLeavesTwoBlanksBeforeTheNumberAndOneBeforeTheUnit) {
  const int labelEnd = ResultLine::LabelColumn + static_cast<int>(ScreenTexts::ResultLabel.size());
  EXPECT_EQ(ResultLine::NumberColumn - labelEnd, 2);
  EXPECT_EQ(ResultLine::UnitColumn - (ResultLine::NumberColumn + 4), 1);  // "##.#" is 4 wide
}

}  // namespace
}  // namespace wheelbase
