#pragma once

#include <array>
#include <string_view>

#include "screen/text_screen.h"

namespace wheelbase {

// Every fixed text the program shows, in code page 437, grouped by screen. Texts written from
// column 1 carry their leading blanks; none has trailing blanks.
struct ScreenTexts {
  // The title screen.
  static constexpr std::array<std::string_view, 4> TitleLines{
      "                       Motorcycle Speed Estimation",
      "                                   via",
      "                            Wheelbase Reduction",
      "                               (Fork Crush)",
  };
  // The entry's prompt; the entry adds "? " after it.
  static constexpr std::string_view EntryPrompt =
      "              Wheelbase Reduction (in inches)(99 for help)";
  // The help screen, and its key line.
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
  static constexpr std::string_view HelpKeyLine = "                   -Press any key to continue-";
  // The first question after a calculation.
  static constexpr std::string_view AccuracyQuestion =
      "               Do you wish to read Accuracy Statement (Y/N)?";
  // The accuracy statement: two paragraphs, the first of StatementFirstParagraph lines, and its
  // key line.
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
  static constexpr std::string_view StatementKeyLine =
      "                            PRESS ANY KEY TO CONTINUE";
  // The last question, after the first or after the accuracy statement.
  static constexpr std::string_view RunAgainQuestion =
      "                Do you wish to run the program again (Y/N)?";
  // Written at their places over the title screen, for a value outside the model.
  static constexpr std::string_view OutOfRangeMessage =
      "Not Within Acceptable Ranges... see Accuracy Statement";
  static constexpr std::string_view OutOfRangeKeyLine = "Press any key to continue";
  // The farewell screen: the box in code page 437's double lines, and the signature.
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
  static constexpr std::string_view SignatureLine =
      "                          Jo Tallmer,P.I., Lic# 5930";
  // The one answer that counts as yes: the lower-case letter only.
  static constexpr std::string_view YesKey = "y";
  // The result line's words around the speed.
  static constexpr std::string_view ResultLabel = "ESTIMATED Equivalent Speed =";
  static constexpr std::string_view ResultUnit = "mph";
  // Nothing is written on row 25: a terminal of 80 by 24 shows every screen.
  static constexpr ScreenSize SmallestTerminal{24, 80};
};

}  // namespace wheelbase
