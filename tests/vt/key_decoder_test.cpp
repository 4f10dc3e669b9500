/*
 * Feeds byte strings to a KeyDecoder and compares the key presses it hands back with pairs of a
 * character and a PC scan code. The table's cases go through decode(), which feeds all bytes in
 * one read, lets a second pass and drains the queue, so their results include whatever a timeout
 * settles. The tests after the table mostly drive a decoder by hand, because their results depend
 * on how bytes are split across reads and on the time between them. That time is made up: the
 * instants passed to feed and expire start from a default one, so nothing sleeps.
 */
#include "vt/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_label.h"

namespace wheelbase {
namespace {

using namespace std::chrono_literals;

// Bytes from 0x80 up are read as UTF-8 with this default codeset. It stands at namespace scope, so
// it outlives the decoders built on it.
const InputCodeset Utf8{};

// All bytes arrive in one feed, which matters for "\r\n": it is one Enter here, but an Enter and a
// line feed when split over two reads. A temporary codeset, such as the one from latin1(), lives
// until the calling expression ends and so outlasts the decoder.
std::vector<KeyPress> decode(std::string_view bytes, const InputCodeset& codeset = Utf8) {
  KeyDecoder decoder(codeset);
  const Instant start{};
  decoder.feed(bytes, start);
  // A second is far past the Esc timeout, so a lone Esc at the end of the bytes becomes its key.
  // Without this call it would still be pending and missing from the result.
  decoder.expire(start + 1s);
  std::vector<KeyPress> keys;
  while (auto key = decoder.take()) keys.push_back(*key);
  return keys;
}

// A zero in either half means that the key has no such half: key(13, 28) is Enter with both,
// key(3, 0) is Ctrl+C as a character alone.
KeyPress key(std::uint8_t character, std::uint8_t scanCode) {
  return {character, ScanCode{scanCode}};
}
// Plain text is expected with scan code 0, whereas Enter, Backspace, Tab and Esc carry both halves
// and need key().
KeyPress character(char c) {
  return key(static_cast<std::uint8_t>(c), 0);
}
// scan(0) has neither half. It is what the tests expect for input that counts as a key but has no
// meaning, such as an unknown sequence or invalid UTF-8.
KeyPress scan(std::uint8_t code) {
  return key(0, code);
}

struct DecodeCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // A std::string and not a C string, because some cases hold NUL bytes, which would end a C
  // string early.
  std::string bytes;
  std::vector<KeyPress> keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase. Within wheelbase, a bare testing:: means wheelbase::testing, which is why
// GoogleTest's own names are written with a leading ::.
void PrintTo(const DecodeCase& c, std::ostream* out) {
  *out << c.name << ": " << testing::quoted(c.bytes) << ", " << c.keys.size() << " keys";
}

class KeyDecoderTable : public ::testing::TestWithParam<DecodeCase> {};

// The whole vectors are compared, so a key that is missing, added or out of order fails the case
// as much as a wrong one.
TEST_P(KeyDecoderTable, DecodesToPcKeyPresses) {
  EXPECT_EQ(decode(GetParam().bytes), GetParam().keys);
}

// The sequences as xterm (ctlseqs), VTE, tmux, rxvt and the Linux console (console_codes)
// document them for the PC keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTable,
    ::testing::Values(
        DecodeCase{"Letters", "aZ5", {character('a'), character('Z'), character('5')}},
        DecodeCase{"Enter", "\r", {key(13, 28)}},
        DecodeCase{"BackspaceAsDel", "\x7f", {key(8, 14)}},
        DecodeCase{"BackspaceAsCtrlH", "\b", {key(8, 14)}}, DecodeCase{"Tab", "\t", {key(9, 15)}},
        DecodeCase{"CtrlCAndCtrlZAreCharacters", "\x03\x1a", {key(3, 0), key(26, 0)}},
        DecodeCase{"LineFeed", "\n", {key(10, 0)}},
        DecodeCase{"CtrlAtIsAKeyWithoutACharacter", std::string(1, '\0'), {scan(3)}},
        DecodeCase{"UpDownRightLeftCsi",
                   "\x1b[A\x1b[B\x1b[C\x1b[D",
                   {scan(72), scan(80), scan(77), scan(75)}},
        DecodeCase{"UpDownRightLeftSs3",
                   "\x1bOA\x1bOB\x1bOC\x1bOD",
                   {scan(72), scan(80), scan(77), scan(75)}},
        DecodeCase{
            "HomeEndXterm", "\x1b[H\x1b[F\x1bOH\x1bOF", {scan(71), scan(79), scan(71), scan(79)}},
        DecodeCase{"HomeEndVt", "\x1b[1~\x1b[4~", {scan(71), scan(79)}},
        DecodeCase{"HomeEndRxvt", "\x1b[7~\x1b[8~", {scan(71), scan(79)}},
        DecodeCase{"InsDelPgUpPgDn",
                   "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
                   {scan(82), scan(83), scan(73), scan(81)}},
        DecodeCase{
            "F1ToF4Ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {scan(59), scan(60), scan(61), scan(62)}},
        DecodeCase{"F1ToF4Vt",
                   "\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
                   {scan(59), scan(60), scan(61), scan(62)}},
        DecodeCase{"F1ToF5LinuxConsole",
                   "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
                   {scan(59), scan(60), scan(61), scan(62), scan(63)}},
        DecodeCase{
            "F5ToF12",
            "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
            {scan(63), scan(64), scan(65), scan(66), scan(67), scan(68), scan(133), scan(134)}},
        DecodeCase{"ModifiedArrowIsTheArrow", "\x1b[1;5D\x1b[1;2A", {scan(75), scan(72)}},
        DecodeCase{"ModifiedTildeKeyIsTheKey", "\x1b[3;5~\x1b[15;2~", {scan(83), scan(63)}},
        DecodeCase{"ModifiedF1Xterm", "\x1b[1;2P", {scan(59)}},
        DecodeCase{"ShiftTab", "\x1b[Z", {scan(15)}},
        DecodeCase{"AltLetters",
                   "\x1b"
                   "a\x1b"
                   "Q\x1bm",
                   {scan(30), scan(16), scan(50)}},
        DecodeCase{"AltDigit",
                   "\x1b"
                   "1\x1b"
                   "0",
                   {scan(120), scan(129)}},
        DecodeCase{"EscAlone", "\x1b", {key(27, 1)}},
        DecodeCase{"EscEsc", "\x1b\x1b", {key(27, 1), key(27, 1)}},
        DecodeCase{"UnknownSequenceIsOneKeyAndEatsNothingAfter",
                   "\x1b[99~5\x1b[200;1;2q7",
                   {scan(0), character('5'), scan(0), character('7')}},
        DecodeCase{"PasteMarksAndFocusReportsAreNoKeys",
                   "\x1b[200~12\x1b[201~\x1b[I\x1b[O3",
                   {character('1'), character('2'), character('3')}},
        DecodeCase{"BrokenSequenceLeavesTheNextKey", "\x1b[1\r", {scan(0), key(13, 28)}},
        DecodeCase{"LongSequenceIsOneKey",
                   "\x1b[" + std::string(100, '1') + "~x",
                   {scan(0), character('x')}},
        DecodeCase{"Utf8ToCodePage437",
                   "\xc3\xa9\xe2\x95\x94\xc2\xa0",
                   {key(0x82, 0), key(0xC9, 0), key(0xFF, 0)}},
        // Each is one key without a character: never dropped, never two keys.
        DecodeCase{"Utf8WithoutACodePage437CodeIsAKeyWithoutACharacter",
                   "\xe2\x82\xac"
                   "1\xf0\x9f\x98\x80"
                   "2\xe2\x99\xaa"
                   "3",
                   {scan(0), character('1'), scan(0), character('2'), scan(0), character('3')}},
        DecodeCase{"InvalidUtf8IsOneKeyAndTheNextByteIsKept",
                   "\xc3"
                   "4\xff"
                   "5\x80"
                   "6\xc0\xaf"
                   "7\xed\xa0\x80"
                   "8\xf4\x90\x80\x80"
                   "9",
                   {scan(0), character('4'), scan(0), character('5'), scan(0), character('6'),
                    scan(0), character('7'), scan(0), character('8'), scan(0), character('9')}},
        // U+00E9 (code page 437 0x82) written with three bytes instead of two.
        DecodeCase{"Overlong3ByteUtf8IsNoCharacter",
                   "\xe0\x83\xa9"
                   "9",
                   {scan(0), character('9')}},
        DecodeCase{"CutUtf8AtTheEndIsOneKey", "\xe2\x95", {scan(0)}},
        DecodeCase{"EnterAsCrLfOrCrNulIsOneEnter",
                   std::string("\r\n\r\0\r\r", 6),
                   {key(13, 28), key(13, 28), key(13, 28), key(13, 28)}},
        DecodeCase{"LineFeedAfterAnotherKeyStaysALineFeed",
                   "\r5\n",
                   {key(13, 28), character('5'), key(10, 0)}},
        DecodeCase{
            "ApplicationKeypadGivesItsCharacters",
            "\x1bOp\x1bOy\x1bOn\x1bOM\x1bOk\x1bOl\x1bOm\x1bOj\x1bOo\x1bOX",
            {character('0'), character('9'), character('.'), key(13, 28), character('+'),
             character(','), character('-'), character('*'), character('/'), character('=')}},
        DecodeCase{"EscThenACharacterWithoutAltIsEscAndTheCharacter",
                   "7\x1b.5\x1b;\x1b\r",
                   {character('7'), key(27, 1), character('.'), character('5'), key(27, 1),
                    character(';'), key(27, 1), key(13, 28)}},
        DecodeCase{"OscColourReportIsNoKey",
                   "\x1b]11;rgb:0000/0000/0000\x07"
                   "1\x1b]10;rgb:ffff/ffff/ffff\x1b\\2",
                   {character('1'), character('2')}},
        DecodeCase{"DcsSosPmApcStringsAreNoKeys",
                   "\x1bP1$r0m\x1b\\\x1bXsos\x1b\\\x1b^pm\x1b\\\x1b_apc\x1b\\3",
                   {character('3')}},
        DecodeCase{"MouseReportsAreNoKeys",
                   "\x1b[M !!\x1b[<0;10;5M\x1b[<0;10;5m\x1b[32;10;5M4",
                   {character('4')}},
        DecodeCase{"AnEscInsideAStringThatDoesNotEndItBeginsAKey",
                   "\x1b]unfinished\x1b[A5",
                   {scan(72), character('5')}},
        // An OSC 52 or colour reply far past 1,024 bytes, whose tail would read as a number
        // too large to store and Enter if it were typed into the entry.
        DecodeCase{"ALongStringIsDiscardedToItsTerminator",
                   "\x1b]52;c;" + std::string(1600, 'A') + "1E39\r\x07" + "6\x1bP" +
                       std::string(5000, 'x') + "1E39\r\x1b\\7",
                   {character('6'), character('7')}},
        DecodeCase{
            "TerminalRepliesAreNoKeys",
            "\x1b[?1;2c1\x1b[>41;330;0c2\x1b[12;40R3\x1b[?12;40;1R4\x1b[?2004;2$y5"
            "\x1b[4;2$y6\x1b[0n7\x1b[1;1R8\x1b[8;24;80t9\x1b[?1u0",
            {character('1'), character('2'), character('3'), character('4'), character('5'),
             character('6'), character('7'), character('8'), character('9'), character('0')}},
        // A parameter far longer than any key's still leaves a report a report.
        DecodeCase{"ReportsWithLongParametersAreNoKeys",
                   "\x1b[?" + std::string(50, '9') + ";2$y1\x1b[" + std::string(400, '4') + ";" +
                       std::string(400, '2') + "$y2\x1b[?" + std::string(100, '1') + ";" +
                       std::string(100, '2') + "R3",
                   {character('1'), character('2'), character('3')}},
        DecodeCase{"ModifiedF3IsF3AndNotACursorPosition",
                   "\x1b[R\x1b[1;2R\x1b[1;5R",
                   {scan(61), scan(61), scan(61)}},
        DecodeCase{"ShiftTabOfTheLinuxConsole", "\x1b\t5", {scan(15), character('5')}},
        DecodeCase{"AltPAlone", "\x1bP", {scan(25)}}, DecodeCase{"AltXAlone", "\x1bX", {scan(45)}},
        DecodeCase{"AltOAlone", "\x1bO", {scan(24)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Latin-1: every byte is the character of that number.
InputCodeset latin1() {
  InputCodeset codeset{.utf8 = false};
  for (std::size_t i = 0; i < codeset.highBytes.size(); ++i) {
    // The index is the byte less 0x80: byte 0xE9 is entry 0x69 and gets U+00E9.
    codeset.highBytes[i] = static_cast<char32_t>(0x80 + i);
  }
  codeset.highBytes[0x81 - 0x80] = 0;  // a byte the codeset does not use
  return codeset;
}

// A byte goes through two mappings, first to Unicode by the codeset and then to code page 437:
// 0xBD becomes U+00BD and then 0xAB. Failing at either one gives scan(0), so 0x81 and 0xBE look
// alike in the result. The literal is split before the last letter because "a" would otherwise be
// read as another hex digit of \xbe.
TEST(KeyDecoder, InAnotherCodesetHighBytesAreItsCharacters) {
  // é, ½, a byte without a character, ¾ (which code page 437 lacks), a.
  EXPECT_EQ(decode("\xe9\xbd\x81\xbe"
                   "a",
                   latin1()),
            (std::vector<KeyPress>{key(0x82, 0), key(0xAB, 0), scan(0), scan(0), character('a')}));
}

// The boundary between reads decides, not the time: one millisecond is well within the Esc
// timeout, yet the line feed is a key of its own.
TEST(KeyDecoder, ALineFeedInALaterReadIsNotPartOfTheEnter) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\r", start);
  decoder.feed("\n", start + 1ms);
  EXPECT_EQ(decoder.take(), key(13, 28));
  EXPECT_EQ(decoder.take(), key(10, 0));
}

// A string that times out leaves no key at all, unlike an unfinished "\x1b[1;", which leaves one
// without a character.
TEST(KeyDecoder, AnUnendedStringEndsAtTheEscapeTimeoutAndTheNextKeyCounts) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b]11;rgb:00", start);
  decoder.expire(start + 49ms);
  EXPECT_TRUE(decoder.deadline());
  // No expire call comes between the deadline and this read, so feed has to apply the timeout
  // itself before it looks at the new byte. Otherwise the 7 would be swallowed as more of the
  // string.
  decoder.feed("7", start + 200ms);
  EXPECT_EQ(decoder.take(), character('7'));
  EXPECT_EQ(decoder.queued(), 0u);
}

TEST(KeyDecoder, AStringPastItsBoundIsDiscardedUntilAPauseAndTheNextKeyCounts) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b]11;" + std::string(3000, '1'), start);
  // The carriage return still belongs to the string and must not come out as Enter. This read also
  // restarts the timeout, which now runs to 90 ms after the start.
  decoder.feed(std::string(3000, '2') + "\r", start + 40ms);
  decoder.expire(start + 80ms);  // 40 ms after its last byte: still the string
  EXPECT_EQ(decoder.queued(), 0u);
  // 90 ms after the string's last byte, so the discarding is over and both bytes are keys.
  decoder.feed("3\r", start + 130ms);
  EXPECT_EQ(decoder.take(), character('3'));
  EXPECT_EQ(decoder.take(), key(13, 28));
  EXPECT_EQ(decoder.queued(), 0u);
}

// Esc P is ambiguous: with nothing after it, it times out as Alt+P (scan code 25 in the table),
// but bytes that follow in time make it the start of a string. Here the string runs to its
// "\x1b\\" and only the 8 is left.
TEST(KeyDecoder, ABurstAfterEscPIsAStringAndNotAltP) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1bP", start);
  decoder.feed("1$r0m\x1b\\8", start + 5ms);
  EXPECT_EQ(decoder.take(), character('8'));
  EXPECT_EQ(decoder.queued(), 0u);
}

TEST(KeyDecoder, EscAloneWaitsForTheTimeoutBeforeItIsAKey) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b", start);
  // An assertion that stops the test, since the next line dereferences the deadline.
  ASSERT_TRUE(decoder.deadline());
  EXPECT_EQ(*decoder.deadline(), start + KeyDecoder::EscapeTimeout);
  decoder.expire(start + 49ms);
  EXPECT_EQ(decoder.queued(), 0u);
  // The limit is inclusive: at exactly the deadline the key is given, a millisecond before it is
  // not.
  decoder.expire(start + 50ms);
  EXPECT_EQ(decoder.take(), key(27, 1));
  // With nothing pending there is no deadline, so a caller can wait for input without a time
  // limit.
  EXPECT_FALSE(decoder.deadline());
}

// Each byte restarts the timeout. The "[" at 20 ms moves the deadline to 70 ms, so the "D" at 65
// ms still completes the Left arrow, though more than 50 ms have passed since the Esc.
TEST(KeyDecoder, ASequenceSplitAcrossReadsWithinTheTimeoutIsOneKey) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b", start);
  decoder.feed("[", start + 20ms);
  decoder.expire(start + 60ms);  // 40 ms after its last byte: still waiting
  decoder.feed("D", start + 65ms);
  EXPECT_EQ(decoder.take(), key(0, 75));
  EXPECT_EQ(decoder.queued(), 0u);
}

// Keys that each end in their read need no time; an unfinished sequence asks once when its
// bytes leave it so (its timeout runs from then) and once when more come (still in time?).
TEST(KeyDecoder, TheTimeIsAskedOnlyWhileASequenceIsUnfinished) {
  KeyDecoder decoder(Utf8);
  Instant at{};
  int asked = 0;
  // feed also accepts a function that gives the time. This one counts its calls and captures by
  // reference, so it returns the value of at when it is called.
  const auto now = [&] {
    ++asked;
    return at;
  };
  const struct {
    std::string_view bytes;
    std::chrono::milliseconds after;  // since the bytes before
    // A running total, not a count per read. The "[" both continues a sequence and leaves it
    // unfinished, yet raises the total only from 1 to 2: one answer serves both questions.
    int asked;                        // times the time was asked, in all
  } reads[] = {
      {"5.1x\x7f\r\x1b[A", 0ms, 0},
      {"\x1b", 5ms, 1},
      {"[", 20ms, 2},
      {"D", 20ms, 3},
      {"\x1b", 5ms, 4},
      {"a", 80ms, 5},
      {"\xc3", 5ms, 6},
      {"\xa9z", 5ms, 7},
  };
  for (const auto& read : reads) {
    at += read.after;
    decoder.feed(read.bytes, now);
    EXPECT_EQ(asked, read.asked) << ::testing::PrintToString(read.bytes);
  }
  // The Left arrow, key(0, 75), was put together from three reads and key(130, 0) is é from two.
  // The Esc and the a stay apart because 80 ms lay between them.
  const std::vector<KeyPress> expected = {
      character('5'), character('.'), character('1'), character('x'), key(8, 14),  key(13, 28),
      key(0, 72),     key(0, 75),     key(27, 1),     character('a'), key(130, 0), character('z')};
  std::vector<KeyPress> keys;
  while (auto key = decoder.take()) keys.push_back(*key);
  EXPECT_EQ(keys, expected);
}

// The late byte itself makes feed settle the Esc first, without an expire call. In one read the
// same two bytes would be Alt+A, scan code 30.
TEST(KeyDecoder, AByteAfterTheTimeoutFollowsAnEscKey) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b", start);
  decoder.feed("a", start + 80ms);
  EXPECT_EQ(decoder.take(), key(27, 1));
  EXPECT_EQ(decoder.take(), character('a'));
}

// The bytes already taken in are not given back as characters: "[", "1" and ";" vanish into the
// one key.
TEST(KeyDecoder, AnUnfinishedSequenceTimesOutAsOneKeyWithoutACharacter) {
  KeyDecoder decoder(Utf8);
  const Instant start{};
  decoder.feed("\x1b[1;", start);
  decoder.expire(start + 100ms);
  EXPECT_EQ(decoder.take(), scan(0));
  EXPECT_EQ(decoder.queued(), 0u);
}

TEST(KeyDecoder, ALongPasteIsQueuedInOrder) {
  std::string paste;
  // The digits repeat every ten, so a lost or swapped key shows as a mismatch. Ten lost in a row
  // would leave the pattern intact, and the size check catches that.
  for (int i = 0; i < 5000; ++i) paste += static_cast<char>('0' + i % 10);
  const auto keys = decode(paste);
  // Must hold before the loop, which indexes the paste by the position of each key.
  ASSERT_EQ(keys.size(), paste.size());
  for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(keys[i], character(paste[i])) << i;
}

}  // namespace
}  // namespace wheelbase
