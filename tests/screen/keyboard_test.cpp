/*
 * Drives Keyboard with scripted keys and checks both the strings it returns and the echo it leaves
 * on an 80 by 25 screen in memory. A test loads keys with type(), then calls pollKey, readKeys or
 * an entry through enter(), which starts at row 12, column 1. The keyboard works on the fixture's
 * own key source and screen, so a newly loaded script reaches it and its echo can be read back
 * cell by cell. Where the number matters, the typed line goes on to LineEstimate. Two tests put a
 * small KeySource of their own in between, to watch the cursor or count calls.
 */
#include "screen/keyboard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "estimate/line_estimate.h"
#include "screen/runtime_error.h"
#include "tests/support/extended_value.h"
#include "tests/support/fakes.h"

namespace wheelbase {
namespace {

using testing::rowText;
using testing::rowWith;
using testing::ScriptedKeys;

// Each key is a character code and a scan code. The arrows and F1 have character 0, so the scan
// code is what tells them apart.
constexpr KeyPress Enter{13, ScanCode{28}};
constexpr KeyPress Backspace{8, ScanCode{14}};
constexpr KeyPress LeftArrow{0, ScanCode{75}};
constexpr KeyPress RightArrow{0, ScanCode{77}};
constexpr KeyPress F1{0, ScanCode{59}};
constexpr KeyPress Esc{27, ScanCode{1}};

std::vector<KeyPress> typed(std::string_view text) {
  return ScriptedKeys::keysFor(text);
}
// The left side is taken by value, so a chain such as typed("123") + Esc + typed("4") keeps
// appending to one temporary.
std::vector<KeyPress> operator+(std::vector<KeyPress> a, const std::vector<KeyPress>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<KeyPress> operator+(std::vector<KeyPress> a, KeyPress b) {
  a.push_back(b);
  return a;
}

// A keyboard on an in-memory screen, its prompt written from row 12, column 1.
class KeyboardTest : public ::testing::Test {
 protected:
  // Replaces the whole script with one batch, so these keys are ready without a wait and keys left
  // from an earlier script are gone.
  void type(std::vector<KeyPress> keys) { keys_ = ScriptedKeys({std::move(keys)}); }
  // The typed line.
  std::string enter(std::string_view prompt, bool questionMark = true, bool endLine = true) {
    // Set again for every entry, so that a second entry in the same test also starts on row 12.
    screen.moveCursor(12, 1);
    return std::string(
        keyboard.runEntry({.prompt = prompt, .questionMark = questionMark, .endLine = endLine}));
  }
  // The number the entry's estimate reads from the typed line.
  static long double numberIn(std::string_view line) {
    return testing::asLongDouble(LineEstimate::of(line).numberRead());
  }

  // The order matters: members are built as declared, the screen takes the display, and the
  // keyboard takes the keys and the screen.
  testing::CountingDisplay display;
  TextScreen screen{80, 25, display};
  ScriptedKeys keys_;
  Keyboard keyboard{keys_, screen};
};

TEST_F(KeyboardTest, PollKeyReturnsAtOnceWithTheOldestKey) {
  EXPECT_EQ(keyboard.pollKey(), "");
  type({{'a', ScanCode{30}}, LeftArrow, F1});
  EXPECT_EQ(keyboard.pollKey(), "a");
  // A key without a character comes back as two characters, zero and the scan code: 75 is 0x4b.
  // The length is given because a plain literal would end at the zero.
  EXPECT_EQ(keyboard.pollKey(), std::string("\0\x4b", 2));
  EXPECT_EQ(keyboard.pollKey(), std::string("\0\x3b", 2));
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keys_.waits, 0);
}

// readKeys(1) returns the zero of the left arrow and drops its 75; otherwise the next read would
// give K, character 75, instead of y.
TEST_F(KeyboardTest, ReadKeysGivesCharactersOnlyAndTheScanCodeGoesWithTheKey) {
  type({LeftArrow, {'y', ScanCode{21}}});
  EXPECT_EQ(keyboard.readKeys(1), std::string(1, '\0'));
  EXPECT_EQ(keyboard.readKeys(1), "y");
  EXPECT_EQ(keyboard.pollKey(), "");
}

TEST_F(KeyboardTest, ReadKeysWaitsForEachKeyAndEchoesNothing) {
  // The first batch is empty, so the read has to wait once for a and once more for b.
  keys_ = ScriptedKeys({{}, typed("a"), typed("b")});
  screen.moveCursor(5, 5);
  EXPECT_EQ(keyboard.readKeys(2), "ab");
  EXPECT_EQ(keys_.waits, 2);
  EXPECT_EQ(rowText(screen, 5), std::string(80, ' '));
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{5, 5}));
  EXPECT_FALSE(screen.cursorVisible());
}

TEST_F(KeyboardTest, ReadKeysOfZeroReturnsAtOnceAndANegativeCountIsError5) {
  EXPECT_EQ(keyboard.readKeys(0), "");
  EXPECT_EQ(keys_.waits, 0);
  try {
    keyboard.readKeys(-1);
    // Reached when nothing was thrown; without it the test would pass without running the checks
    // in the catch block.
    ADD_FAILURE() << "a negative count was accepted";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), RuntimeErrorNumber::BadArgument);
    EXPECT_EQ(error.location(), ErrorLocation::ReadKeysCount);
  }
}

TEST_F(KeyboardTest, EntryWritesPromptAndQuestionMarkEchoesAndEndsTheLine) {
  type(typed("5.1") + Enter);
  const std::string line = enter("Prompt");
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "Prompt? 5.1"));
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{13, 1}));
  EXPECT_EQ(line, "5.1");
  EXPECT_EQ(numberIn(line), 5.1L);
}

TEST_F(KeyboardTest, TheSwitchesLeaveOutTheQuestionMarkAndTheEndOfLine) {
  type(typed("7") + Enter);
  enter("P", false, false);
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "P7"));
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{12, 3}));
}

// From column 70 there are 11 cells left for 20 characters. The prompt is split 11 and 9 instead
// of moving whole to row 4, as the fit rule would have it.
TEST_F(KeyboardTest, ThePromptIsNotMovedByTheFitRule) {
  screen.moveCursor(3, 70);
  type({Enter});
  keyboard.runEntry({.prompt = "a prompt of 20 chars", .questionMark = false, .endLine = false});
  EXPECT_EQ(rowText(screen, 3).substr(69), "a prompt of");
  EXPECT_EQ(rowText(screen, 4).substr(0, 9), " 20 chars");
}

TEST_F(KeyboardTest, TheCursorIsShownOnlyWhileEditing) {
  bool visibleWhileWaiting = false;
  // Samples the cursor each time a key is asked for, since by the time runEntry returns the cursor
  // is hidden again.
  struct Watching final : KeySource {
    KeySource& inner;
    TextScreen& screen;
    bool& seen;
    Watching(KeySource& k, TextScreen& s, bool& v) : inner(k), screen(s), seen(v) {}
    std::optional<KeyPress> takeKey() override {
      // Once true it stays true, so a later call with the cursor hidden cannot undo the sighting.
      seen = seen || screen.cursorVisible();
      return inner.takeKey();
    }
    void awaitKey() override { inner.awaitKey(); }
  } watching(keys_, screen, visibleWhileWaiting);
  Keyboard watched(watching, screen);
  type({Enter});
  watched.runEntry({.prompt = "", .questionMark = true, .endLine = true});
  EXPECT_TRUE(visibleWhileWaiting);
  EXPECT_FALSE(screen.cursorVisible());
}

// With nothing typed, the three erasing keys must stop at the start of the line and leave the
// prompt whole.
TEST_F(KeyboardTest, BackspaceAndEscOnAnEmptyLineChangeNothing) {
  type({Backspace, Esc, LeftArrow, Enter});
  const std::string line = enter("P");
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "P? "));
  EXPECT_EQ(line.size(), 0u);
}

TEST_F(KeyboardTest, EscErasesTheWholeLineBackToWhereItBegan) {
  type(typed("123") + Esc + typed("4") + Enter);
  const std::string line = enter("P");
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "P? 4"));
  EXPECT_EQ(line, "4");
}

// The line goes from 123 to 12 to 1, and the 9 then makes 19. Left arrow erases here; it does not
// just move the cursor.
TEST_F(KeyboardTest, BackspaceAndLeftArrowEraseOneCharacterEach) {
  type(typed("123") + Backspace + LeftArrow + typed("9") + Enter);
  const std::string line = enter("P");
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "P? 19"));
  EXPECT_EQ(numberIn(line), 19);
}

TEST_F(KeyboardTest, ErasingFromColumn1StepsBackToColumn80OfTheRowAbove) {
  // The prompt and "? " take 60 columns; 20 typed characters reach column 80 and wrap.
  type(typed(std::string(20, '7')) + Backspace + Enter);
  const std::string line = enter(std::string(58, '-'));
  // The erase began at row 13, column 1, so the blanked cell is the last one of the row above.
  EXPECT_EQ(screen.cell(12, 80).code, ' ');
  EXPECT_EQ(screen.cell(12, 79).code, '7');
  EXPECT_EQ(line.size(), 19u);
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{13, 1}));  // Enter's end of line from 12/80
}

// After the 1 the cursor is in column 2 and the tab takes it to column 9. Backspace removes the
// whole tab from the line but moves the cursor back one cell, to column 8.
TEST_F(KeyboardTest, ATabMovesTheEchoButBackspaceStepsBackOneCell) {
  type(typed("1\t") + Backspace + Enter);
  const std::string line = enter("", false, false);
  EXPECT_EQ(screen.cursorPosition(), (ScreenPosition{12, 8}));
  EXPECT_EQ(line, "1");
}

// The form feed wipes the prompt and echo but is kept in the line as a character, and the number
// read ends before it.
TEST_F(KeyboardTest, CtrlLAfterAFiveClearsTheScreenAndTheEntryStillYieldsFive) {
  type(typed("5\f") + Enter);
  const std::string line = enter("P");
  EXPECT_EQ(rowText(screen, 12), std::string(80, ' '));
  EXPECT_EQ(line, "5\f");
  EXPECT_EQ(numberIn(line), 5);
}

TEST_F(KeyboardTest, KeysWithoutACharacterAppendAZeroCharacter) {
  type({RightArrow, {'5', ScanCode{6}}, Enter});
  const std::string first = enter("P");
  // Two literals, because a 5 straight after the escape would be read as part of it, giving one
  // character.
  EXPECT_EQ(first, std::string("\0"
                               "5",
                               2));
  // A zero character ends the number: in front of the 5 it leaves 0, and between 5 and 3 it gives
  // 5, not 53.
  EXPECT_EQ(numberIn(first), 0);
  type({{'5', ScanCode{6}}, RightArrow, {'3', ScanCode{4}}, Enter});
  const std::string line = enter("P");
  EXPECT_EQ(numberIn(line), 5);
}

TEST_F(KeyboardTest, ALineFeedBeforeTheNumberMovesTheEchoAndIsSkippedAsABlank) {
  type(typed("\n12") + Enter);
  const std::string line = enter("P");
  EXPECT_EQ(rowText(screen, 13), rowWith(1, "12"));
  EXPECT_EQ(numberIn(line), 12);
}

// The 2 comes when 255 characters are held and is dropped. Backspace then removes the last 1, and
// the 3 takes its place as character 255.
TEST_F(KeyboardTest, The256thCharacterIsIgnoredWithoutEchoUntilOneIsErased) {
  type(typed(std::string(255, '1')) + typed("2") + Backspace + typed("3") + Enter);
  const std::string line = enter("", false, false);
  ASSERT_EQ(line.size(), 255u);
  EXPECT_EQ(line.back(), '3');
  // 255 cells from row 12, column 1: the last is row 15, column 15.
  EXPECT_EQ(screen.cell(15, 15).code, '3');
  EXPECT_EQ(screen.cell(15, 16).code, ' ');
}

TEST_F(KeyboardTest, KeysTypedAheadAnswerTheNextWaits) {
  type(typed("4") + Enter + typed("y"));
  const std::string line = enter("P");
  EXPECT_EQ(numberIn(line), 4);
  EXPECT_EQ(keyboard.readKeys(1), "y");
  EXPECT_EQ(keys_.waits, 0);
}

// Keys typed together are taken from the source in one call and handed out in the order
// typed, across the end of an entry: the sleep, poll and read after it need no further call.
TEST_F(KeyboardTest, KeysTypedTogetherAreTakenInOneCallAndKeepTheirOrder) {
  // Counts both ways of taking keys, so a fallback to single keys would show in the total as well.
  struct Counting final : KeySource {
    KeySource& inner;
    int calls = 0;
    explicit Counting(KeySource& k) : inner(k) {}
    std::optional<KeyPress> takeKey() override {
      ++calls;
      return inner.takeKey();
    }
    std::size_t takeKeys(std::span<KeyPress> into) override {
      ++calls;
      return inner.takeKeys(into);
    }
    void awaitKey() override { inner.awaitKey(); }
  } counting(keys_);
  Keyboard batched(counting, screen);
  type(typed("4") + Enter + typed("ab"));
  EXPECT_EQ(batched.runEntry({.prompt = "P"}), "4");
  batched.sleepUntilKey();  // a key is held: no wait, which the one batch's script would end
  EXPECT_EQ(batched.pollKey(), "a");
  EXPECT_EQ(batched.readKeys(1), "b");
  // The one call brought four keys: 4 and Enter for the entry, a for the poll and b for the read.
  EXPECT_EQ(counting.calls, 1);
  EXPECT_EQ(keys_.waits, 0);
}

// The echo of keys typed together is one operation on the screen, however many keys, and
// shows what the keys one by one make.
TEST_F(KeyboardTest, TheEchoOfKeysTypedTogetherIsOneOperation) {
  // Each run includes the same cursor move and prompt, so any difference between two results comes
  // from the keys typed.
  const auto operationsFor = [&](std::vector<KeyPress> keys) {
    type(std::move(keys));
    const int before = display.shows;
    enter("P");
    return display.shows - before;
  };
  const int forOneKey = operationsFor(typed("1") + Enter);
  EXPECT_EQ(operationsFor(typed("12345") + Backspace + typed("6") + Enter), forOneKey);
  EXPECT_EQ(rowText(screen, 12), rowWith(1, "P? 12346"));
}

// Both lines are in one script. The first entry stops at its Enter, and the second starts empty,
// giving 3 and not 123.
TEST_F(KeyboardTest, EachEntryReplacesTheLastLine) {
  type(typed("12") + Enter + typed("3") + Enter);
  EXPECT_EQ(enter("P"), "12");
  EXPECT_EQ(enter("P"), "3");
}

}  // namespace
}  // namespace wheelbase
