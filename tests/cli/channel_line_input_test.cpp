#include "cli/channel_line_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace wheelbase {
namespace {

// The input in the blocks a read returns, then its end.
class BlockChannel final : public ByteSource {
 public:
  explicit BlockChannel(std::vector<std::string> blocks) : blocks_(blocks.begin(), blocks.end()) {}
  std::optional<std::size_t> read(char* into, std::size_t size) override {
    if (failing) return std::nullopt;
    if (blocks_.empty()) return 0;
    std::string& block = blocks_.front();
    const std::size_t count = std::min(size, block.size());
    block.copy(into, count);
    block.erase(0, count);
    if (block.empty()) blocks_.pop_front();
    return count;
  }
  std::string failure() const override { return "Input/output error"; }
  bool failing = false;

 private:
  std::deque<std::string> blocks_;
};

class CountingOutput final : public TextOutput {
 public:
  void write(std::string_view) override {}
  void flush() override { ++flushes; }
  int flushes = 0;
};

// Each line as the test writes it: its text (as kept), then "!" when it is not text.
std::vector<std::string> linesOf(std::vector<std::string> blocks,
                                 std::optional<char> endOfTyping = std::nullopt) {
  BlockChannel channel(std::move(blocks));
  CountingOutput output;
  ChannelLineInput input(channel, output, endOfTyping);
  std::vector<std::string> lines;
  while (const InputLine* line = input.nextLine()) {
    EXPECT_EQ(line->start.size(), line->length) << "a short line is kept whole";
    lines.push_back(std::string(line->start) + (line->text ? "" : "!"));
  }
  EXPECT_FALSE(input.nextLine()) << "the end stays the end";
  return lines;
}

using Lines = std::vector<std::string>;

// Every kind of line end, each also split between two reads.
TEST(ChannelLineInput, LfCrLfAndCrEachEndALine) {
  const struct {
    std::vector<std::string> blocks;
    Lines lines;
  } cases[] = {
      {{"5.1\n12\n"}, {"5.1", "12"}},
      {{"5.1\r\n12\r\n"}, {"5.1", "12"}},
      {{"5.1\r12\r"}, {"5.1", "12"}},  // Excel for Mac
      {{"5.1\r", "\n12"}, {"5.1", "12"}},
      {{"5.1\r", "12"}, {"5.1", "12"}},
      {{"5\n\n6\r\r\n\r\n7"}, {"5", "", "6", "", "", "7"}},
      {{"5", ".", "1\n", "1", "2"}, {"5.1", "12"}},
      {{"\n"}, {""}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.blocks));
    EXPECT_EQ(linesOf(c.blocks), c.lines);
  }
}

// What spreadsheets and shells write: UTF-8 with its mark, UTF-16 with its mark in either
// order of bytes (PowerShell 5's ">"), with a mark split between reads.
TEST(ChannelLineInput, ByteOrderMarksSayTheEncoding) {
  const std::string le = std::string(
      "\xff\xfe"
      "5\0.\0"
      "1\0\r\0\n\0"
      "1\0"
      "2\0",
      16);
  const std::string be = std::string(
      "\xfe\xff"
      "\0"
      "5\0.\0"
      "1\0\r\0\n\0"
      "1\0"
      "2",
      16);
  const struct {
    std::vector<std::string> blocks;
    Lines lines;
  } cases[] = {
      {{"\xef\xbb\xbf"
        "5.1\n12"},
       {"5.1", "12"}},
      {{"\xef", "\xbb",
        "\xbf"
        "5.1\n12"},
       {"5.1", "12"}},
      {{"5.1\n\xef\xbb\xbf"
        "12"},
       {"5.1",
        "\xef\xbb\xbf"
        "12"}},                      // only at the start
      {{"\xef\xbb"}, {"\xef\xbb"}},  // no mark after all
      {{"\xff"}, {"\xff"}},
      {{le}, {"5.1", "12"}},
      {{be}, {"5.1", "12"}},
      {{le.substr(0, 1), le.substr(1, 4), le.substr(5)}, {"5.1", "12"}},  // split units
      // é, € and a character beyond the first plane (a surrogate pair), split between reads
      {{std::string("\xff\xfe\xe9\0\xac\x20\x3d\xd8", 8), std::string("\x00\xde", 2)},
       {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"}},
      // a lone surrogate, and a last odd byte: the replacement character each
      {{std::string("\xff\xfe\x00\xd8"
                    "5\0",
                    6)},
       {"\xef\xbf\xbd"
        "5"}},
      {{std::string("\xff\xfe"
                    "5\0\x36",
                    5)},
       {"5\xef\xbf\xbd"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.blocks));
    EXPECT_EQ(linesOf(c.blocks), c.lines);
  }
}

// A NUL byte (a binary file, UTF-16 without its mark) makes its line no text, and only it.
TEST(ChannelLineInput, ALineWithANulByteIsNotText) {
  EXPECT_EQ(linesOf({std::string("5\n6\0"
                                 "7\n8",
                                 7)}),
            (Lines{"5",
                   std::string("6\0"
                               "7!",
                               4),
                   "8"}));
  EXPECT_EQ(linesOf({std::string("\xff\xfe"
                                 "5\0\0\0\n\0",
                                 8)}),
            (Lines{std::string("5\0!", 3)}));
}

// A line is plain only where every byte of it, in whichever read it came, stands for itself
// when shown; the line end and the lines around it do not count.
TEST(ChannelLineInput, ALineIsPlainOnlyWhereEveryByteStandsForItself) {
  const struct {
    std::vector<std::string> blocks;
    std::vector<bool> plain;
  } cases[] = {
      {{"5.1\r\n12 mm\n~\n"}, {true, true, true}},
      {{"5\t1\n5\\1\n5\x7f\n5\xc3\xa9\n5\x1b[m\n6"}, {false, false, false, false, false, true}},
      {{"5.1", "\x01\n6\n"}, {false, true}},  // the byte to escape in the second read
      {{"\x01", "5.1\n6\n"}, {false, true}},  // in the first
      {{"5.1\r", "\n6\n"}, {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.blocks));
    BlockChannel channel(c.blocks);
    CountingOutput output;
    ChannelLineInput input(channel, output);
    std::vector<bool> plain;
    while (const InputLine* line = input.nextLine()) plain.push_back(line->plain);
    EXPECT_EQ(plain, c.plain);
  }
}

// Ctrl+Z at a line's end, alone or after a value, ends a console's typed values after that
// line; where it is not the way to end them, or stands inside a line, it is a character like
// any other.
TEST(ChannelLineInput, TheEndOfTypingCharacterAtALinesEndEndsTheInput) {
  const struct {
    std::vector<std::string> blocks;
    Lines ended;   // with Ctrl+Z as the end of typing
    Lines asRead;  // without
  } cases[] = {
      {{"5\r\n", "\x1a\r\n", "6\r\n"}, {"5"}, {"5", "\x1a", "6"}},
      {{"12\x1a\r\n6\r\n"}, {"12"}, {"12\x1a", "6"}},
      {{"12", "\x1a", "\r\n6\r\n"}, {"12"}, {"12\x1a", "6"}},  // split between reads
      {{"5\n12\x1a"}, {"5", "12"}, {"5", "12\x1a"}},           // at the input's end
      {{"\x1a"
        "6\n7\x1a"
        "8\n"},
       {"\x1a"
        "6",
        "7\x1a"
        "8"},
       {"\x1a"
        "6",
        "7\x1a"
        "8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.blocks));
    EXPECT_EQ(linesOf(c.blocks, '\x1a'), c.ended);
    EXPECT_EQ(linesOf(c.blocks), c.asRead);
  }

  // A line longer than what is kept ends the typing too, with its length less the Ctrl+Z.
  BlockChannel channel({std::string(3'000, '7'), "\x1a\r\n8\r\n"});
  CountingOutput output;
  ChannelLineInput input(channel, output, '\x1a');
  const InputLine* line = input.nextLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->length, 3'000u);
  EXPECT_EQ(line->start, std::string(InputLine::Kept, '7'));
  EXPECT_FALSE(input.nextLine());
}

// However long a line, only its start is kept, with its whole length; the lines after it are
// read as ever.
TEST(ChannelLineInput, OnlyTheStartOfALongLineIsKept) {
  const std::string block(100'000, '7');
  BlockChannel channel({block, block, "x\n5", std::string(1, '\0') + "\n"});
  CountingOutput output;
  ChannelLineInput input(channel, output);
  const InputLine* longLine = input.nextLine();
  ASSERT_TRUE(longLine);
  EXPECT_EQ(longLine->start, std::string(InputLine::Kept, '7'));
  EXPECT_EQ(longLine->length, 200'001u);
  EXPECT_TRUE(longLine->text);
  const InputLine* next = input.nextLine();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->start, std::string("5\0", 2));
  EXPECT_FALSE(next->text);

  // The same for a long line that one read brought whole.
  BlockChannel oneRead({std::string(5'000, '8') + "\n9\n"});
  ChannelLineInput wholeInput(oneRead, output);
  const InputLine* whole = wholeInput.nextLine();
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->start, std::string(InputLine::Kept, '8'));
  EXPECT_EQ(whole->length, 5'000u);
  const InputLine* after = wholeInput.nextLine();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->start, "9");
}

// Each answer is out before the next value is awaited; a failed read is said.
TEST(ChannelLineInput, FlushesBeforeEachReadAndReportsAFailedOne) {
  BlockChannel channel({"5\n6\n", "7\n"});
  CountingOutput output;
  ChannelLineInput input(channel, output);
  input.nextLine();
  EXPECT_EQ(output.flushes, 1);
  input.nextLine();
  EXPECT_EQ(output.flushes, 1) << "the second line was read already";
  input.nextLine();
  EXPECT_EQ(output.flushes, 2);
  channel.failing = true;
  try {
    input.nextLine();
    ADD_FAILURE() << "a failed read went unsaid";
  } catch (const StreamFailure& failure) {
    EXPECT_STREQ(failure.what(), "cannot read standard input: Input/output error");
  }
}

}  // namespace
}  // namespace wheelbase
