/*
 * Feeds hand-built console records to a ConsoleKeyQueue and checks the keys it gives back, the
 * number it keeps and what add reports about the window. The helpers build one record each, and
 * takeAll drains a queue into a string, so order, repeats and dropped keys all show in one
 * comparison.
 */
#include "platform/windows/console_key_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wheelbase {
namespace {

using Kind = ConsoleRecord::Kind;

// The virtual key is 0x41 whatever the character, so these tests tell keys apart by character
// alone.
ConsoleRecord keyDown(char16_t character, std::uint16_t scanCode, std::uint16_t repeat = 1) {
  return {Kind::Key, {true, repeat, 0x41, scanCode, character, 0}};
}
ConsoleRecord keyUp(char16_t character, std::uint16_t scanCode) {
  return {Kind::Key, {false, 1, 0x41, scanCode, character, 0}};
}
ConsoleRecord record(Kind kind) {
  return {kind, {}};
}

// Runs until take has nothing to give, so the queue is empty afterwards and can be filled again
// from the start.
std::string takeAll(ConsoleKeyQueue& queue) {
  std::string characters;
  while (const auto key = queue.take()) characters += static_cast<char>(key->character);
  return characters;
}

TEST(ConsoleKeyQueue, KeysComeOutInTheOrderTypedWhateverRecordsLieBetween) {
  ConsoleKeyQueue queue;
  const std::vector<ConsoleRecord> first = {keyDown(u'1', 2), keyUp(u'1', 2), record(Kind::Focus),
                                            keyDown(u'2', 3, 2)};
  const std::vector<ConsoleRecord> second = {record(Kind::Other), keyDown(u'.', 52)};
  queue.add(first);
  queue.add(second);
  // One '1', two of the repeated '2' and one '.' make four; the release of '1' adds nothing.
  EXPECT_EQ(queue.size(), 4u);
  EXPECT_EQ(takeAll(queue), "122.");
  EXPECT_TRUE(queue.empty());
}

TEST(ConsoleKeyQueue, WhatTheRecordsSayOfTheWindow) {
  const struct {
    const char* name;
    std::vector<ConsoleRecord> records;
    WindowNews news;
  } cases[] = {
      {"nothing", {}, WindowNews::None},
      {"keys", {keyDown(u'5', 6), keyUp(u'5', 6)}, WindowNews::None},
      {"a mouse record", {record(Kind::Other)}, WindowNews::None},
      {"focus", {keyDown(u'5', 6), record(Kind::Focus)}, WindowNews::MayHaveChanged},
      {"a menu", {record(Kind::Menu)}, WindowNews::MayHaveChanged},
      {"the buffer", {record(Kind::WindowBufferSize)}, WindowNews::Resized},
      {"the buffer, then focus",
       {record(Kind::WindowBufferSize), record(Kind::Focus)},
       WindowNews::Resized},
      {"a menu, then the buffer",
       {record(Kind::Menu), record(Kind::WindowBufferSize)},
       WindowNews::Resized},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConsoleKeyQueue queue;
    // A resize outranks a possible change in either order, as the last two cases show.
    EXPECT_EQ(queue.add(c.records), c.news);
  }
}

// A record may say a key was pressed 65,535 times: the queue keeps its bound all the same.
TEST(ConsoleKeyQueue, ARepeatCountFillsTheQueueOnlyToItsLimit) {
  ConsoleKeyQueue queue;
  const std::vector<ConsoleRecord> held = {keyDown(u'7', 8, 65535)};
  queue.add(held);
  EXPECT_EQ(queue.size(), ConsoleKeyQueue::Limit);

  const std::vector<ConsoleRecord> more = {keyDown(u'8', 9)};
  queue.add(more);
  // The '8' found no room and was dropped, without pushing out an older key.
  EXPECT_EQ(takeAll(queue), std::string(ConsoleKeyQueue::Limit, '7'));

  // Partly full: the rest of the room, no more.
  const std::vector<ConsoleRecord> some = {keyDown(u'1', 2, 4000), keyDown(u'2', 3, 200),
                                           keyDown(u'3', 4)};
  queue.add(some);
  // 4000 presses of '1' leave room for 96 of the 200 of '2', and none for the '3'.
  EXPECT_EQ(takeAll(queue), std::string(4000, '1') + std::string(96, '2'));
}

}  // namespace
}  // namespace wheelbase
