#pragma once

#include <array>
#include <string_view>

#include "console/text_screen.h"

namespace wheelbase {

// Every fixed text the program shows, in code page 437, grouped by screen. Texts written from
// column 1 carry their leading blanks; none has trailing blanks.
struct ScreenTexts {
  // Title screen, rows 5 to 8.
  static constexpr std::array<std::string_view, 4> TitleLines{
      "                       Motorcycle Speed Estimation",
      "                                   via",
      "                            Wheelbase Reduction",
      "                               (Fork Crush)",
  };
  // Row 12; the entry adds "? " after it.
  static constexpr std::string_view EntryPrompt =
      "              Wheelbase Reduction (in inches)(99 for help)";
  // Help screen, rows 5 to 21.
  static constexpr std::array<std::string_view, 17> HelpLines{
      "     This program is useful to automobile accident investigators or",
      "reconstructionists.  It is capable of calculating a reasonable",
      "estimate of impact speed for a motorcycle that has collided with",
      "an automobile or similar NON-FIXED object.",
      "     In short, the algorithms used come from a study in which",
      "a multitude of motorcycles were collided with cars in an attempt",
      "to simulate realistic crashes.  There are some limitations to the",
      "accuracy (see Accuracy Statement which is offered after a calculation",
      "is carried out).  Even though bikes have different weights, etc.,",
      "the study found that other factors made up for such variances and",
      "the algorithms can be used with some reliance.",
      "     To use the program, simply type in the number of inches",
      "(including tenths of an inch) of reduction in actual wheelbase (after",
      "impact) from original wheelbase.  Such original wheelbase data can be",
      "found in owner's manuals, etc.  After doing so, your computer will",
      "calculate and display an estimate of the speed required to bend the",
      "forks to the degree measured.",
  };
  // Help screen, row 23.
  static constexpr std::string_view HelpKeyLine = "                   -Press any key to continue-";
  // Row 22 after a result, row 8 after the out-of-range message.
  static constexpr std::string_view AccuracyQuestion =
      "               Do you wish to read Accuracy Statement (Y/N)?";
  // Accuracy statement: seven lines on rows 4 to 10, eight on rows 12 to 19.
  static constexpr std::array<std::string_view, 15> StatementLines{
      "     The algorithms used within this program are based upon a study",
      "conducted by A.J. Korver, et.al., entitled MOTORCYCLE COLLISION",
      "EXPERIMENTS and was published as SAE Paper #700897.",
      "     Due to the differences between the test collisions and those in",
      "actual crashes, several cautions are in order.  Should any of the",
      "following conditions exist within the crash being examined, results",
      "should be considered suspect and/or corrected with further analysis.",
      "(1) Fractures in the fork structures",
      "(2) Modifications of the forks",
      "(3) Wheelbase reduction in excess of 13 inches (Contact w/engine occurs)",
      "(4) Wheelbase reduction under 1 inch (too insignificant for accuracy)",
      "(5) Impact contact in areas other than the front of the wheel",
      "(6) Impacts in which the cycle continues to expend significant",
      "      energy after impact w/car",
      "(7) Impacts with non-movable barriers (will over-estimate speeds)",
  };
  static constexpr std::size_t StatementFirstParagraph = 7;
  // Accuracy statement, row 21.
  static constexpr std::string_view StatementKeyLine =
      "                            PRESS ANY KEY TO CONTINUE";
  // Below the accuracy question or the accuracy statement.
  static constexpr std::string_view RunAgainQuestion =
      "                Do you wish to run the program again (Y/N)?";
  // Written at row 18, column 10, over the title screen.
  static constexpr std::string_view OutOfRangeMessage =
      "Not Within Acceptable Ranges... see Accuracy Statement";
  // Written at row 20, column 25.
  static constexpr std::string_view OutOfRangeKeyLine = "Press any key to continue";
  // Farewell screen, rows 8 to 20: the box in columns 23 to 56.
  static constexpr std::array<std::string_view, 13> FarewellBox{
      "                      "
      "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
      "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
      "                      \xBA     TARNVALE INQUIRY GROUP     \xBA",
      "                      \xBA            SERVICES            \xBA",
      "                      \xBA     **********************     \xBA",
      "                      \xBA  Vehicle Damage Documentation  \xBA",
      "                      \xBA     Insurance Fraud Review     \xBA",
      "                      \xBA      Witness Interviewing      \xBA",
      "                      \xBA   Courtroom Exhibit Drafting   \xBA",
      "                      \xBA     *********************      \xBA",
      "                      \xBA      Located in Corvale,       \xBA",
      "                      \xBA    Serving the entire State    \xBA",
      "                      \xBA         (555) 555-0142         \xBA",
      "                      "
      "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
      "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
  };
  // Farewell screen, row 21.
  static constexpr std::string_view SignatureLine =
      "                          Jo Tallmer,P.I., Lic# 5930";
  // The one answer that counts as yes: the lower-case letter only.
  static constexpr std::string_view YesKey = "y";
  // The result line on row 18: the label from column 20, the unit from column 55.
  static constexpr std::string_view ResultLabel = "ESTIMATED Equivalent Speed =";
  static constexpr std::string_view ResultUnit = "mph";
  // Nothing is written on row 25: a terminal of 80 by 24 shows every screen.
  static constexpr ScreenSize SmallestTerminal{24, 80};
};

}  // namespace wheelbase
