#include "flow/screen_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace wheelbase {
namespace {

// The texts as the screen layout gives them: the words, the leading blanks, the full length.
struct LaidOutText {
  std::string_view stored;
  int leadingBlanks;
  int length;
  std::string_view words;
};

void expectLaidOut(const LaidOutText& t) {
  SCOPED_TRACE(std::string(t.words));
  EXPECT_EQ(static_cast<int>(t.stored.size()), t.length);
  EXPECT_EQ(t.stored,
            std::string(static_cast<std::size_t>(t.leadingBlanks), ' ') + std::string(t.words));
  EXPECT_NE(t.stored.back(), ' ');
  EXPECT_LE(t.stored.size(), 72u);
}

TEST(ScreenTexts, TitleScreen) {
  const auto& t = ScreenTexts::TitleLines;
  const LaidOutText texts[] = {
      {t[0], 23, 50, "Motorcycle Speed Estimation"},
      {t[1], 35, 38, "via"},
      {t[2], 28, 47, "Wheelbase Reduction"},
      {t[3], 31, 43, "(Fork Crush)"},
      {ScreenTexts::EntryPrompt, 14, 58, "Wheelbase Reduction (in inches)(99 for help)"},
  };
  for (const LaidOutText& text : texts) expectLaidOut(text);
  EXPECT_EQ(ScreenTexts::EntryPrompt[57], ')');  // column 58, before the "? " of the entry
}

TEST(ScreenTexts, QuestionsAndTheYesKey) {
  expectLaidOut(
      {ScreenTexts::AccuracyQuestion, 15, 60, "Do you wish to read Accuracy Statement (Y/N)?"});
  expectLaidOut(
      {ScreenTexts::RunAgainQuestion, 16, 59, "Do you wish to run the program again (Y/N)?"});
  EXPECT_EQ(ScreenTexts::YesKey, "y");
}

TEST(ScreenTexts, HelpScreen) {
  const auto& h = ScreenTexts::HelpLines;
  const LaidOutText texts[] = {
      {h[0], 5, 67, "This program is useful to automobile accident investigators or"},
      {h[1], 0, 62, "reconstructionists.  It is capable of calculating a reasonable"},
      {h[2], 0, 64, "estimate of impact speed for a motorcycle that has collided with"},
      {h[3], 0, 42, "an automobile or similar NON-FIXED object."},
      {h[4], 5, 61, "In short, the algorithms used come from a study in which"},
      {h[5], 0, 64, "a multitude of motorcycles were collided with cars in an attempt"},
      {h[6], 0, 65, "to simulate realistic crashes.  There are some limitations to the"},
      {h[7], 0, 69, "accuracy (see Accuracy Statement which is offered after a calculation"},
      {h[8], 0, 65, "is carried out).  Even though bikes have different weights, etc.,"},
      {h[9], 0, 65, "the study found that other factors made up for such variances and"},
      {h[10], 0, 46, "the algorithms can be used with some reliance."},
      {h[11], 5, 60, "To use the program, simply type in the number of inches"},
      {h[12], 0, 69, "(including tenths of an inch) of reduction in actual wheelbase (after"},
      {h[13], 0, 69, "impact) from original wheelbase.  Such original wheelbase data can be"},
      {h[14], 0, 66, "found in owner's manuals, etc.  After doing so, your computer will"},
      {h[15], 0, 67, "calculate and display an estimate of the speed required to bend the"},
      {h[16], 0, 29, "forks to the degree measured."},
      {ScreenTexts::HelpKeyLine, 19, 46, "-Press any key to continue-"},
  };
  for (const LaidOutText& text : texts) expectLaidOut(text);
}

TEST(ScreenTexts, AccuracyStatement) {
  const auto& s = ScreenTexts::StatementLines;
  const LaidOutText texts[] = {
      {s[0], 5, 67, "The algorithms used within this program are based upon a study"},
      {s[1], 0, 63, "conducted by A.J. Korver, et.al., entitled MOTORCYCLE COLLISION"},
      {s[2], 0, 51, "EXPERIMENTS and was published as SAE Paper #700897."},
      {s[3], 5, 68, "Due to the differences between the test collisions and those in"},
      {s[4], 0, 65, "actual crashes, several cautions are in order.  Should any of the"},
      {s[5], 0, 67, "following conditions exist within the crash being examined, results"},
      {s[6], 0, 68, "should be considered suspect and/or corrected with further analysis."},
      {s[7], 0, 36, "(1) Fractures in the fork structures"},
      {s[8], 0, 30, "(2) Modifications of the forks"},
      {s[9], 0, 72, "(3) Wheelbase reduction in excess of 13 inches (Contact w/engine occurs)"},
      {s[10], 0, 69, "(4) Wheelbase reduction under 1 inch (too insignificant for accuracy)"},
      {s[11], 0, 61, "(5) Impact contact in areas other than the front of the wheel"},
      {s[12], 0, 62, "(6) Impacts in which the cycle continues to expend significant"},
      {s[13], 6, 31, "energy after impact w/car"},
      {s[14], 0, 65, "(7) Impacts with non-movable barriers (will over-estimate speeds)"},
      {ScreenTexts::StatementKeyLine, 28, 53, "PRESS ANY KEY TO CONTINUE"},
  };
  for (const LaidOutText& text : texts) expectLaidOut(text);
  EXPECT_EQ(ScreenTexts::StatementFirstParagraph, 7u);
}

TEST(ScreenTexts, OutOfRangeTextsHaveNoLeadingBlanks) {
  expectLaidOut({ScreenTexts::OutOfRangeMessage, 0, 54,
                 "Not Within Acceptable Ranges... see Accuracy Statement"});
  expectLaidOut({ScreenTexts::OutOfRangeKeyLine, 0, 25, "Press any key to continue"});
  expectLaidOut({ScreenTexts::ResultLabel, 0, 28, "ESTIMATED Equivalent Speed ="});
  expectLaidOut({ScreenTexts::ResultUnit, 0, 3, "mph"});
}

TEST(ScreenTexts, FarewellBoxAndSignature) {
  // Column by column: borders in 23 and 56, the interiors of the layout in between.
  const char* interiors[] = {"     TARNVALE INQUIRY GROUP     ", "            SERVICES            ",
                             "     **********************     ", "  Vehicle Damage Documentation  ",
                             "     Insurance Fraud Review     ", "      Witness Interviewing      ",
                             "   Courtroom Exhibit Drafting   ", "     *********************      ",
                             "      Located in Corvale,       ", "    Serving the entire State    ",
                             "         (555) 555-0142         "};
  const auto& box = ScreenTexts::FarewellBox;
  for (std::size_t i = 0; i < box.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(box[i].size(), 56u);
    EXPECT_EQ(box[i].substr(0, 22), std::string(22, ' '));
    const bool edge = i == 0 || i == box.size() - 1;
    const char left = i == 0 ? '\xC9' : i == box.size() - 1 ? '\xC8' : '\xBA';
    const char right = i == 0 ? '\xBB' : i == box.size() - 1 ? '\xBC' : '\xBA';
    EXPECT_EQ(box[i][22], left);   // column 23
    EXPECT_EQ(box[i][55], right);  // column 56
    if (edge) {
      EXPECT_EQ(box[i].substr(23, 32), std::string(32, '\xCD'));
    } else {
      EXPECT_EQ(box[i].substr(23, 32), interiors[i - 1]);
    }
  }
  // The rows of asterisks on rows 11 and 16 begin in column 29 and end in 50 and 49.
  EXPECT_EQ(box[3].find('*') + 1, 29u);
  EXPECT_EQ(box[3].rfind('*') + 1, 50u);
  EXPECT_EQ(box[8].find('*') + 1, 29u);
  EXPECT_EQ(box[8].rfind('*') + 1, 49u);
  expectLaidOut({ScreenTexts::SignatureLine, 26, 52, "Jo Tallmer,P.I., Lic# 5930"});
}

}  // namespace
}  // namespace wheelbase
