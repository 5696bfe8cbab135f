// The terminal backend's decisions that need no terminal: which PC key a
// terminal key is, how PC colours look, which glyph a cell shows, and what
// gives the terminal back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_colours.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_keys.h"
#include "platform/terminfo.h"

// Last, and without its macros: only the key codes and terminfo set-up are wanted.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

// An ordinary key, given by its character code. The flag keeps the two kinds apart where the
// numbers meet: Plain(72) is the letter H, Scan(72) the Up arrow.
constexpr PcKey Plain(std::uint8_t c) {
  return {false, c};
}
// An extended key, given by the scan code that a PC delivers after a zero byte.
constexpr PcKey Scan(std::uint8_t c) {
  return {true, c};
}

using Keys = std::vector<PcKey>;

// A description as xterm's and the Linux console's give their keys.
struct Described {
  // Borrowed from string literals, which outlive every decoder; a view made from a literal stops
  // at the first NUL, so no sequence here may hold one.
  std::string_view Bytes;
  PcKey Pc;
};
// Two sequences may lead to one key: F1 is here both as Esc O P and as the Linux console's Esc [ [
// A. Most tests decode against this table, so a new entry can turn a sequence that a case expects
// to be dropped into a key.
constexpr Described SomeDescription[] = {
    {"\x1bOA", Scan(72)},    {"\x1b[B", Scan(80)},  {"\x1b[1~", Scan(71)}, {"\x1bOF", Scan(79)},
    {"\x1b[5~", Scan(73)},   {"\x1b[3~", Scan(83)}, {"\x1bOP", Scan(59)},  {"\x1b[15~", Scan(63)},
    {"\x1b[24~", Scan(134)}, {"\x1b[[A", Scan(59)},
};

// Returns a fresh decoder by value, so that a sequence left open by one case cannot run into the
// next.
KeyDecoder DescribedDecoder() {
  KeyDecoder decoder;
  for (const Described& d : SomeDescription) decoder.Learn(d.Bytes, d.Pc);
  return decoder;
}

// Each burst comes at once; between bursts, and after the last, the decoder's
// wait passes with no byte.
Keys Decode(KeyDecoder decoder, std::initializer_list<std::string_view> bursts) {
  // The decoder came by value, so the caller's own keeps its state and can be used for call after
  // call, as the terminfo test does.
  Keys keys;
  for (const std::string_view burst : bursts) {
    for (const char byte : burst) {
      // A byte completes at most one key, and most bytes of a sequence complete none. The cast
      // gives the bytes above 0x7F as 128 to 255 where char is signed.
      if (const auto key = decoder.Feed(static_cast<std::uint8_t>(byte))) keys.push_back(*key);
    }
    // Asked after every burst, whether or not something is held, so Expire must give no key when
    // nothing is. This is what parts Esc from Alt: the bursts Esc and x give Plain(27) here and
    // then the x, while Esc x in one burst is Alt-x and gives nothing.
    if (const auto key = decoder.Expire()) keys.push_back(*key);
  }
  return keys;
}

// Bytes that come at once, AfterMs after the burst before them.
struct TimedBurst {
  // Measured from the burst before, not from the start of the case. For the first burst it has no
  // effect, since a new decoder holds nothing.
  int AfterMs;
  std::string_view Bytes;
};

// As the terminal backend reads: a silence as long as the decoder's wait ends
// the sequence held, a shorter one leaves it open. After the last burst the
// wait passes.
Keys DecodeTimed(KeyDecoder decoder, std::initializer_list<TimedBurst> bursts) {
  Keys keys;
  for (const TimedBurst& burst : bursts) {
    // Wait is asked anew before each burst because it depends on what is held: 30 ms end a lone
    // Esc, yet 300 ms leave an opened CSI waiting for its tail. A silence exactly as long as the
    // wait already ends the sequence.
    if (decoder.Pending() && std::chrono::milliseconds(burst.AfterMs) >= decoder.Wait()) {
      if (const auto key = decoder.Expire()) keys.push_back(*key);
    }
    for (const char byte : burst.Bytes) {
      if (const auto key = decoder.Feed(static_cast<std::uint8_t>(byte))) keys.push_back(*key);
    }
  }
  // Ends what the last burst left open, as a lone Esc, which would otherwise never come out as a
  // key.
  if (const auto key = decoder.Expire()) keys.push_back(*key);
  return keys;
}

// Builds strings that a literal makes awkward: a hex escape takes in every hex digit after it, so
// a byte 0x9b followed by the digit 1 cannot be written in one literal. The values are ints
// because those above 0x7F would be a narrowing error in a list of signed chars.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (const int b : bytes) s += static_cast<char>(b);
  return s;
}

// Bursts and the views in it only borrow. Build the cases in place, in the scope of the strings
// they look at; a case returned from a function would be left with a dangling list.
struct DecodeCase {
  const char* Name;
  std::initializer_list<std::string_view> Bursts;
  Keys Expected;
};

// Keys that the PC has too. Several cases put many keys into one burst, which also checks that a
// sequence ends exactly at its last byte: in 1, Esc O A, 2 the digits on both sides must come
// through.
TEST(KeyDecoder, DeliversThePcCodes) {
  // A string with a length of its own, since a view made from the literal would end before the
  // zero byte and the case would feed nothing.
  const std::string nul(1, '\0');
  const DecodeCase cases[] = {
      {"letters and blanks", {"a ~Z"}, {Plain('a'), Plain(' '), Plain('~'), Plain('Z')}},
      {"CR and LF are Enter", {"\r\n"}, {Plain(13), Plain(13)}},
      {"DEL and BS are Backspace", {"\x7f\b"}, {Plain(8), Plain(8)}},
      {"Tab", {"\t"}, {Plain(9)}},
      {"control keys are their codes",
       {"\x01\x02\x05\x13\x11"},
       {Plain(1), Plain(2), Plain(5), Plain(19), Plain(17)}},
      {"Ctrl-@ is extended key 3", {nul}, {Scan(3)}},
      {"Esc alone, after the delay", {"\x1b"}, {Plain(27)}},
      {"Esc twice, apart", {"\x1b", "\x1b"}, {Plain(27), Plain(27)}},
      {"Esc, then a letter after the delay", {"\x1b", "x"}, {Plain(27), Plain('x')}},
      {"a string's entry left with Esc, then the next",
       {"2", "\x1b", "3a\r"},
       {Plain('2'), Plain(27), Plain('3'), Plain('a'), Plain(13)}},
      {"a described arrow, Home and Delete",
       {"\x1bOA\x1b[1~\x1b[3~"},
       {Scan(72), Scan(71), Scan(83)}},
      {"described function keys", {"\x1bOP\x1b[15~\x1b[24~"}, {Scan(59), Scan(63), Scan(134)}},
      {"the Linux console's F1", {"\x1b[[A"}, {Scan(59)}},
      {"keypad Enter and operators",
       {"\x1bOM\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn"},
       {Plain(13), Plain('+'), Plain('-'), Plain('*'), Plain('/'), Plain('.')}},
      {"keypad digits",
       {"\x1bOp\x1bOq\x1bOu\x1bOx\x1bOy"},
       {Plain('0'), Plain('1'), Plain('5'), Plain('8'), Plain('9')}},
      {"keys between sequences",
       {"1\x1bOA2\x1bOx3"},
       {Plain('1'), Scan(72), Plain('2'), Plain('8'), Plain('3')}},
  };
  for (const DecodeCase& c : cases) {
    // A new decoder for each case; the name tells which row of the table failed.
    EXPECT_EQ(Decode(DescribedDecoder(), c.Bursts), c.Expected) << c.Name;
  }
}

// Sequences, characters and reports without a PC key must vanish as a whole, with none of their
// bytes typed. The digit or letter that follows many of them shows where the dropping stopped: it
// must be neither swallowed nor preceded by leftovers.
TEST(KeyDecoder, DropsWholeWhatThePcCannotType) {
  // The A is the final byte of this CSI, so it goes with the forty digits however long the
  // sequence has grown, and only the r is a key.
  const std::string longCsi = "\x1b[" + std::string(40, '1') + "Ar";
  // 0xe9 would also open a three-byte UTF-8 character. The 2 is no continuation byte, so it must
  // end the wait for one and still be delivered.
  const std::string latin1 = Bytes({0xe9, '2'});
  const std::string continuation = Bytes({0x80, 0xbf, '3'});
  const std::string eAcute = Bytes({0xc3, 0xa9, '4'});
  const std::string wide = Bytes({0xe4, 0xb8, 0xad, '5'});
  const std::string altHigh = Bytes({0x1b, 0xe9, '6'});
  const std::string highInside = Bytes({0x1b, '[', '1', 0xe9, '7'});
  // After Esc [ M exactly three bytes belong to the report, whatever their values; here 0x20, 0xe9
  // and 0xff. The 8 is the fourth and so a key.
  const std::string mouseHigh = Bytes({0x1b, '[', 'M', 0x20, 0xe9, 0xff, '8'});
  // 0x9b does the work of Esc [ in a single byte. Two sequences follow each other here, 1;5A and
  // 2~, before the 9 that is a key.
  const std::string eightBitCsi = Bytes({0x9b, '1', ';', '5', 'A', 0x9b, '2', '~', '9'});
  // Here 0x9b continues a character and must not open a CSI. If it did, the a would be taken as
  // the final byte of that CSI and be lost.
  const std::string csiEndsCharacter = Bytes({0xc5, 0x9b, 'a'});  // s acute, then a
  // The limit counts the bytes between the opener and the terminator. With exactly
  // ControlStringMax of them the BEL still ends the string. With one more the decoder gives the
  // string up, and the byte over the limit is typed, which is why those cases expect an x before
  // their digit.
  const std::string fullString = "\x1b]" + std::string(KeyDecoder::ControlStringMax, 'x') + "\a1";
  const std::string overlong = "\x1b]" + std::string(KeyDecoder::ControlStringMax + 1, 'x') + "2";
  const std::string overlongApc =
      "\x1b_" + std::string(KeyDecoder::ControlStringMax + 1, 'x') + "3";
  // 0x9d opens an OSC as Esc ] does. The one-byte openers 0x90, 0x98, 0x9e and 0x9f below stand
  // for a DCS, an SOS, a PM and an APC, and 0x9c is the one-byte terminator.
  const std::string eightBitOsc = Bytes({0x9d, '0', ';', '5', 0x07, '4'});
  const std::string eightBitOscEnded = Bytes({0x9d, '2', ';', 'X', 0x9c, '5'});
  const std::string eightBitDcs = Bytes({0x90, '1', '$', 'r', '0', 'm', 0x9c, '6'});
  const std::string eightBitDcsEsc = Bytes({0x90, '1', '$', 'r', 0x1b, '\\', '7'});
  const std::string eightBitSos = Bytes({0x98, 'a', 'b', 0x9c, '8'});
  const std::string eightBitPm = Bytes({0x9e, 'a', 'b', 0x9c, '9'});
  const std::string eightBitApc = Bytes({0x9f, 'G', 'i', '=', '1', 0x9c, 'a'});
  const std::string apcEndedEightBit = Bytes({0x1b, '_', 'G', '1', 0x9c, 'b'});
  // The terminator comes straight after the opener, so a control string may be empty. The second
  // PM then shows that the first one left no state behind.
  const std::string emptyPms = Bytes({0x9e, 0x9c, 'c', 0x9e, 'x', 0x9c, 'd'});
  // Cyrillic Em ends as the 8-bit terminator does, s cedilla as the 8-bit APC.
  const std::string characterInApc = Bytes({0x1b, '_', 0xd0, 0x9c, 'x', 0x1b, '\\', 'e'});
  const std::string characterThenApc = Bytes({0xc5, 0x9f, 'f', 0x1b, '_', 'x', 0x1b, '\\', 'g'});
  // The same byte in two roles: the first 0x90 continues the character that 0xd0 began, the second
  // stands alone after the h and opens a DCS, whose x must not be typed.
  const std::string characterThenDcs = Bytes({0xd0, 0x90, 'h', 0x90, 'x', 0x9c, 'i'});
  // In the cases cut short the second burst comes after the wait has passed, so the opened
  // sequence is dropped and the next byte is a key of its own. A sequence can also be cut without
  // a wait: by Enter, which is delivered, or by the Esc of the next sequence, which is then
  // decoded as usual.
  const DecodeCase cases[] = {
      {"Alt-x", {"\x1bx"}, {}},
      {"Alt-s, then 2", {"\x1bs2"}, {Plain('2')}},
      {"Alt-1 and Alt-Enter",
       {"\x1b"
        "1\x1b\r"},
       {}},
      {"Alt-Up", {"\x1b\x1bOA"}, {}},
      {"Alt-Esc", {"\x1b\x1b"}, {}},
      {"Ctrl-Up, unknown", {"\x1b[1;5A"}, {}},
      {"an unknown SS3 key", {"\x1bOZ"}, {}},
      {"an unknown key with a tilde", {"\x1b[99~q"}, {Plain('q')}},
      {"a sequence longer than any known", {longCsi}, {Plain('r')}},
      {"a CSI cut short", {"\x1b[1", "s"}, {Plain('s')}},
      {"SS3 cut short", {"\x1bO", "t"}, {Plain('t')}},
      {"a sequence cut by Enter", {"\x1b[2\r"}, {Plain(13)}},
      {"a sequence cut by another", {"\x1b[2\x1bOA"}, {Scan(72)}},
      {"a Latin-1 byte, then 2", {latin1}, {Plain('2')}},
      {"a stray continuation byte", {continuation}, {Plain('3')}},
      {"a UTF-8 e acute", {eAcute}, {Plain('4')}},
      {"a three-byte character", {wide}, {Plain('5')}},
      {"Alt with a high byte", {altHigh}, {Plain('6')}},
      {"a high byte inside a sequence", {highInside}, {Plain('7')}},
      {"a mouse report, then 2", {"\x1b[M X!2"}, {Plain('2')}},
      {"a mouse report of high bytes", {mouseHigh}, {Plain('8')}},
      {"a mouse report cut short", {"\x1b[M ", "3"}, {Plain('3')}},
      {"an SGR mouse report", {"\x1b[<0;10;5M4"}, {Plain('4')}},
      {"an OSC ended by BEL", {"\x1b]0;5\a6"}, {Plain('6')}},
      {"an OSC ended by Esc backslash", {"\x1b]2;X title\x1b\\7"}, {Plain('7')}},
      {"an OSC cut by a key's sequence", {"\x1b]0;X\x1b[B"}, {Scan(80)}},
      {"an OSC cut short", {"\x1b]0;X", "8"}, {Plain('8')}},
      {"an OSC as long as may be", {fullString}, {Plain('1')}},
      {"an OSC longer than that", {overlong}, {Plain('x'), Plain('2')}},
      {"a DCS", {"\x1bP1$r0m\x1b\\9"}, {Plain('9')}},
      {"a DCS is not ended by BEL", {"\x1bPX\aX\x1b\\1"}, {Plain('1')}},
      {"an SOS", {"\x1bXsome text\x1b\\2"}, {Plain('2')}},
      {"a PM", {"\x1b^some text\x1b\\3"}, {Plain('3')}},
      {"an APC", {"\x1b_Gi=1;OK\x1b\\4"}, {Plain('4')}},
      {"an APC is not ended by BEL", {"\x1b_X\aX\x1b\\5"}, {Plain('5')}},
      {"an APC cut by a key's sequence", {"\x1b_X\x1b[B"}, {Scan(80)}},
      {"an APC cut short", {"\x1b_Gi=1", "6"}, {Plain('6')}},
      {"an APC longer than may be", {overlongApc}, {Plain('x'), Plain('3')}},
      {"an 8-bit OSC ended by BEL", {eightBitOsc}, {Plain('4')}},
      {"an 8-bit OSC ended by the 8-bit terminator", {eightBitOscEnded}, {Plain('5')}},
      {"an 8-bit DCS", {eightBitDcs}, {Plain('6')}},
      {"an 8-bit DCS ended by Esc backslash", {eightBitDcsEsc}, {Plain('7')}},
      {"an 8-bit SOS", {eightBitSos}, {Plain('8')}},
      {"an 8-bit PM", {eightBitPm}, {Plain('9')}},
      {"an 8-bit APC", {eightBitApc}, {Plain('a')}},
      {"an APC ended by the 8-bit terminator", {apcEndedEightBit}, {Plain('b')}},
      {"an empty 8-bit PM, then a PM", {emptyPms}, {Plain('c'), Plain('d')}},
      {"a UTF-8 character inside an APC", {characterInApc}, {Plain('e')}},
      {"a UTF-8 character ending as an 8-bit APC starts, then an APC",
       {characterThenApc},
       {Plain('f'), Plain('g')}},
      {"a UTF-8 character ending as an 8-bit DCS starts, then one",
       {characterThenDcs},
       {Plain('h'), Plain('i')}},
      {"8-bit CSIs", {eightBitCsi}, {Plain('9')}},
      {"a UTF-8 character ending as a CSI does", {csiEndsCharacter}, {Plain('a')}},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(Decode(DescribedDecoder(), c.Bursts), c.Expected) << c.Name;
  }
}

// The counterpart of DecodeCase with times between the bursts; its lists and views borrow in the
// same way.
struct TimedCase {
  const char* Name;
  std::initializer_list<TimedBurst> Bursts;
  Keys Expected;
};

// What a terminal sends may come in pieces: the rest of a sequence it opened
// is dropped with it however late, within the sequence's silence, while a lone
// Esc is still the Esc key once the escape delay has passed.
TEST(KeyDecoder, DropsTheLateTailsOfWhatATerminalSends) {
  // One millisecond more than the wait. DecodeTimed reads the number as milliseconds, so the
  // constants have to count in that unit.
  const int pastSequence = static_cast<int>(KeyDecoder::SequenceSilence.count()) + 1;
  const int pastString = static_cast<int>(KeyDecoder::ControlStringSilence.count()) + 1;
  // Just the opener, so that all that belongs to the CSI arrives in the later burst. The OSC below
  // is split likewise: its opener and "0;" come first, the X and the terminator later.
  const std::string eightBitCsi = Bytes({0x9b});
  const std::string eightBitOsc = Bytes({0x9d, '0', ';'});
  const std::string eightBitEnd = Bytes({'X', 0x9c, '9'});
  // With "0;" before it, as long as a control string may be.
  const std::string endless(KeyDecoder::ControlStringMax - 2, 'x');
  // Each gap is held against the wait on its own. The OSC that comes 300 ms a piece takes 1200 ms
  // in all and is still one string, because every piece starts the silence again. In the endless
  // case "0;" and the x's fill the limit exactly, so the 1 and the 2 that follow are the first
  // bytes to be typed.
  const TimedCase cases[] = {
      {"Esc, then a key 30 ms later", {{0, "\x1b"}, {30, "x"}}, {Plain(27), Plain('x')}},
      {"Alt-x, the x 10 ms after the Esc", {{0, "\x1b"}, {10, "x"}}, {}},
      {"an arrow whose last byte is 50 ms late", {{0, "\x1b["}, {50, "B"}}, {Scan(80)}},
      {"a CSI's parameters 50 ms late", {{0, "\x1b["}, {50, "1;5A1"}}, {Plain('1')}},
      {"a CSI's parameters 300 ms late", {{0, "\x1b[1"}, {300, ";5A2"}}, {Plain('2')}},
      {"an 8-bit CSI's parameters 50 ms late", {{0, eightBitCsi}, {50, "2~3"}}, {Plain('3')}},
      {"a CSI's parameters after its silence",
       {{0, "\x1b[1;"}, {pastSequence, "5A"}},
       {Plain('5'), Plain('A')}},
      {"a mouse report's bytes late", {{0, "\x1b[M"}, {50, " X"}, {300, "!4"}}, {Plain('4')}},
      {"an OSC's tail 50 ms late, ended by BEL",
       {{0, "\x1b]0;"}, {50, "title X\a1"}},
       {Plain('1')}},
      {"an OSC's tail 300 ms late, ended by BEL",
       {{0, "\x1b]0;"}, {300, "title X\a2"}},
       {Plain('2')}},
      {"an OSC's tail 50 ms late, ended by Esc backslash",
       {{0, "\x1b]2;"}, {50, "title X\x1b\\3"}},
       {Plain('3')}},
      {"an OSC's tail 300 ms late, its Esc backslash apart",
       {{0, "\x1b]2;"}, {300, "title X\x1b"}, {300, "\\4"}},
       {Plain('4')}},
      {"a DCS's tail 50 ms late", {{0, "\x1bP1$r"}, {50, "0m\x1b\\5"}}, {Plain('5')}},
      {"a DCS's tail 300 ms late", {{0, "\x1bP"}, {300, "1$r0m\x1b\\6"}}, {Plain('6')}},
      {"an APC's tail 50 ms late", {{0, "\x1b_Gi=1;"}, {50, "OK\x1b\\7"}}, {Plain('7')}},
      {"an APC's tail 300 ms late", {{0, "\x1b_G"}, {300, "i=1;OK\x1b\\8"}}, {Plain('8')}},
      {"an 8-bit OSC's tail 300 ms late", {{0, eightBitOsc}, {300, eightBitEnd}}, {Plain('9')}},
      {"an OSC coming 300 ms a piece",
       {{0, "\x1b]0;"}, {300, "ti"}, {300, "tle"}, {300, " X"}, {300, "\a1"}},
       {Plain('1')}},
      {"an OSC that never ends, dropped as far as it may be",
       {{0, "\x1b]0;"}, {300, endless}, {300, "12"}},
       {Plain('1'), Plain('2')}},
      {"an OSC after its silence",
       {{0, "\x1b]0;title"}, {pastString, "X3"}},
       {Plain('X'), Plain('3')}},
      {"an APC after its silence, its Esc and a key",
       {{0, "\x1b_G"}, {pastString, "\x1b"}, {30, "4"}},
       {Plain(27), Plain('4')}},
  };
  for (const TimedCase& c : cases) {
    EXPECT_EQ(DecodeTimed(DescribedDecoder(), c.Bursts), c.Expected) << c.Name;
  }
}

// However the bytes of a sequence are split between reads, the caller is
// told to wait for more after each, and the key comes with the last.
TEST(KeyDecoder, HoldsASequenceUntilItsLastByte) {
  // The list below holds views of these strings, so they must live until the loop is done.
  const std::string eightBitCsi = Bytes({0x9b, '1', ';', '5', 'A'});
  const std::string eightBitOsc = Bytes({0x9d, '0', ';', '5', 0x9c});
  const std::string eightBitApc = Bytes({0x9f, 'G', 'i', '=', '1', 0x9c});
  std::vector<std::string_view> sequences = {
      "\x1bOM",        "\x1bOx",        "\x1b[[A",         "\x1b[1;5A",        "\x1bx",
      "\x1b[M X!",     "\x1b]0;5\a",    "\x1b]0;5\x1b\\",  "\x1bP1$r0m\x1b\\", eightBitCsi,
      "\x1bXab\x1b\\", "\x1b^ab\x1b\\", "\x1b_Gi=1\x1b\\", eightBitOsc,        eightBitApc};
  // The described keys are split in the same way, which covers sequences that do end in a key.
  for (const Described& d : SomeDescription) sequences.push_back(d.Bytes);
  for (const std::string_view sequence : sequences) {
    KeyDecoder decoder = DescribedDecoder();
    KeyDecoder whole = DescribedDecoder();
    std::optional<PcKey> expected;
    // The result of the last byte alone remains: Plain(13) for Esc O M, nothing for a sequence
    // that is dropped, such as Esc [ 1;5A. The byte-by-byte run below is held to the same result.
    for (const char byte : sequence) expected = whole.Feed(static_cast<std::uint8_t>(byte));
    // Stops before the last byte, which is fed separately below because it alone may give a key
    // and end the waiting.
    for (std::size_t at = 0; at + 1 < sequence.size(); ++at) {
      EXPECT_EQ(decoder.Feed(static_cast<std::uint8_t>(sequence[at])), std::nullopt) << at;
      EXPECT_TRUE(decoder.Pending()) << "after byte " << at;
    }
    EXPECT_EQ(decoder.Feed(static_cast<std::uint8_t>(sequence.back())), expected);
    // A sequence that is complete leaves nothing held, even when it gave no key; otherwise the
    // next key typed would be taken for a part of it.
    EXPECT_FALSE(decoder.Pending());
  }
}

// A description can name bytes that the decoder must keep for itself. Learn reports nothing about
// what it took, so the keys decoded at the end are the proof.
TEST(KeyDecoder, LearnsOnlyEscapeSequences) {
  KeyDecoder decoder;
  decoder.Learn("\x7f", Scan(83));    // a description's Backspace: a key of its own
  decoder.Learn("\x1bOx", Scan(72));  // the keypad's 8 holds whatever it says
  decoder.Learn(std::string(20, '\x1b'), Scan(80));
  decoder.Learn("\x1b[M", Scan(59));  // an old console's F1, not a mouse report
  // Had Esc [ M still opened a mouse report, the 1 and the 2 would have been swallowed as its
  // coordinates. A described key therefore goes before the report.
  EXPECT_EQ(Decode(decoder, {"\x7f\x1bOx\x1b[M12"}),
            (Keys{Plain(8), Plain('8'), Scan(59), Plain('1'), Plain('2')}));
}

// The number of colours decides first: 16 or more give Colours16 whatever the type, as for
// linux-16color, and the cases with 2 or -1 give Monochrome. The type's name matters only for the
// cases with 8. Without the wish for colours the result is Monochrome even at 256.
TEST(TerminalColours, ChooseTheDisplayFromTheWishAndTheTerminal) {
  using enum ColourDisplay;
  const struct {
    bool Wanted;
    // As the terminal description gives it; terminfo answers -1 for a number that it lacks.
    int Colours;
    std::string_view Type;
    ColourDisplay Expected;
  } cases[] = {
      {true, 256, "xterm-256color", Colours16},
      {true, 16, "rxvt", Colours16},
      {true, 8, "xterm", Colours8},
      {true, 8, "screen", Colours8},
      {true, 2, "xterm", Monochrome},
      {false, 256, "xterm-256color", Monochrome},
      // The Linux console shows bold as bright under every one of its types.
      {true, 8, "linux", Colours8BoldBright},
      {true, 8, "linux-c-nc", Colours8BoldBright},
      {true, 8, "linux2.6", Colours8BoldBright},
      {true, 16, "linux-16color", Colours16},
      {true, -1, "linux-m", Monochrome},
      {false, 8, "linux", Monochrome},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourDisplayOf(c.Wanted, c.Colours, c.Type), c.Expected)
        << c.Type << " with " << c.Colours << " colours, wanted " << c.Wanted;
  }
}

struct ColourCase {
  std::uint8_t Fg, Bg;
  ColourDisplay Display;
  // Foreground and background in curses' numbering, then whether the cell is bold. The last flag
  // is set only for 0 on 7 in monochrome.
  CellColours Expected;
};

// The two orders differ by swapping bit 0 with bit 2: 1 becomes 4, 3 becomes 6, while 0, 2, 5 and
// 7 stay. The bright bit is kept apart: 9 is 8 + 1 and becomes 8 + 4 = 12.
TEST(TerminalColours, MapThePcPaletteToCurses) {
  using enum ColourDisplay;
  // With 8 colours, 14 on 6 would be 3 on 3, and a terminal that shows bold only as heavier type
  // would show nothing. So the foreground becomes 0 where the PC background has its green bit,
  // value 2 (2, 3, 6 and 7), and 7 where it has not. Plain 6 on 6 stays 3 on 3, as invisible as on
  // the PC.
  const ColourCase cases[] = {
      // The PC's blue-green-red order becomes curses' red-green-blue.
      {0, 0, Colours16, {0, 0, false, false}},
      {1, 0, Colours16, {4, 0, false, false}},
      {2, 0, Colours16, {2, 0, false, false}},
      {3, 0, Colours16, {6, 0, false, false}},
      {4, 0, Colours16, {1, 0, false, false}},
      {5, 0, Colours16, {5, 0, false, false}},
      {6, 0, Colours16, {3, 0, false, false}},
      {7, 0, Colours16, {7, 0, false, false}},
      {7, 1, Colours16, {7, 4, false, false}},
      {7, 4, Colours16, {7, 1, false, false}},
      {7, 6, Colours16, {7, 3, false, false}},
      // Bright foregrounds: curses 8-15, or the base colour in bold.
      {8, 0, Colours16, {8, 0, false, false}},
      {9, 0, Colours16, {12, 0, false, false}},
      {14, 1, Colours16, {11, 4, false, false}},
      {15, 0, Colours16, {15, 0, false, false}},
      {9, 0, Colours8, {4, 0, true, false}},
      {14, 1, Colours8, {3, 4, true, false}},
      {15, 0, Colours8, {7, 0, true, false}},
      {2, 3, Colours8, {2, 6, false, false}},
      // A bright foreground on its own base colour, with 8: white or black in bold.
      {14, 6, Colours8, {0, 3, true, false}},
      {9, 1, Colours8, {7, 4, true, false}},
      {8, 0, Colours8, {7, 0, true, false}},
      {12, 4, Colours8, {7, 1, true, false}},
      {10, 2, Colours8, {0, 2, true, false}},
      {11, 3, Colours8, {0, 6, true, false}},
      {13, 5, Colours8, {7, 5, true, false}},
      {15, 7, Colours8, {0, 7, true, false}},
      {14, 6, Colours16, {11, 3, false, false}},
      {6, 6, Colours8, {3, 3, false, false}},
      // On the Linux console bold is bright: the base colour in bold everywhere.
      {14, 6, Colours8BoldBright, {3, 3, true, false}},
      {15, 7, Colours8BoldBright, {7, 7, true, false}},
      {9, 1, Colours8BoldBright, {4, 4, true, false}},
      {14, 1, Colours8BoldBright, {3, 4, true, false}},
      {6, 6, Colours8BoldBright, {3, 3, false, false}},
      {2, 3, Colours8BoldBright, {2, 6, false, false}},
      // Monochrome: the terminal's own colours.
      {7, 0, Monochrome, {-1, -1, false, false}},
      {15, 0, Monochrome, {-1, -1, true, false}},
      {0, 7, Monochrome, {-1, -1, false, true}},
  };
  for (const ColourCase& c : cases) {
    // The casts to int make the message show numbers; a uint8_t would be written as a character.
    EXPECT_EQ(CellColoursOf(c.Fg, c.Bg, c.Display), c.Expected)
        << "fg " << int{c.Fg} << " bg " << int{c.Bg} << " display " << int(c.Display);
  }
}

// The codes below space, then DEL and the 8-bit controls up to 0x9F. 0xA0, the no-break space that
// code 255 shows, is already a printable character.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

TEST(TerminalGlyphs, NoCodeReachesTheTerminalAsAControlCharacter) {
  // An int, since a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code <= 255; ++code) {
    for (bool unicode : {true, false}) {
      const Glyph g = GlyphOf(static_cast<std::uint8_t>(code), unicode);
      EXPECT_FALSE(IsControl(g.Value)) << "code " << code << (unicode ? " unicode" : " plain");
      // A terminal without Unicode must never be handed a glyph from that set.
      if (!unicode) {
        EXPECT_NE(g.From, Glyph::Set::Unicode) << "code " << code;
      }
    }
  }
}

// One code of the PC set with what GlyphOf gives for it, with Unicode and without.
struct GlyphCase {
  std::uint8_t Code;
  Glyph Unicode;
  Glyph Plain;
};

// In the line-drawing set a glyph's value is the letter that selects it: q is the horizontal line
// and x the vertical, but only while that set is switched on. From and Value must therefore be
// used together. That set has single lines alone, so 179 and 186 both come out as x.
TEST(TerminalGlyphs, ShowTheProgramsCharactersInEitherSet) {
  using enum Glyph::Set;
  const GlyphCase cases[] = {
      {'A', {Unicode, U'A'}, {Ascii, U'A'}},
      {0, {Unicode, U' '}, {Ascii, U' '}},
      {4, {Unicode, U'\u2666'}, {LineDrawing, U'`'}},    // the fret marker diamond
      {14, {Unicode, U'\u266B'}, {Ascii, U'#'}},         // the pair of notes
      {179, {Unicode, U'\u2502'}, {LineDrawing, U'x'}},  // single vertical
      {186, {Unicode, U'\u2551'}, {LineDrawing, U'x'}},  // double vertical
      {196, {Unicode, U'\u2500'}, {LineDrawing, U'q'}},  // single horizontal
      {205, {Unicode, U'\u2550'}, {LineDrawing, U'q'}},  // double horizontal
      {195, {Unicode, U'\u251C'}, {LineDrawing, U't'}},  // tee to the right
      {180, {Unicode, U'\u2524'}, {LineDrawing, U'u'}},  // tee to the left
      {197, {Unicode, U'\u253C'}, {LineDrawing, U'n'}},  // cross
      {213, {Unicode, U'\u2552'}, {LineDrawing, U'l'}},  // top left, double across
      {184, {Unicode, U'\u2555'}, {LineDrawing, U'k'}},  // top right, double across
      {192, {Unicode, U'\u2514'}, {LineDrawing, U'm'}},  // bottom left
      {217, {Unicode, U'\u2518'}, {LineDrawing, U'j'}},  // bottom right
      {194, {Unicode, U'\u252C'}, {LineDrawing, U'w'}},  // tee downwards
      {202, {Unicode, U'\u2569'}, {LineDrawing, U'v'}},  // tee upwards, double
      {219, {Unicode, U'\u2588'}, {Ascii, U'#'}},        // full block
      {127, {Unicode, U'\u2302'}, {Ascii, U'?'}},
      {255, {Unicode, U'\u00A0'}, {Ascii, U'?'}},
  };
  for (const GlyphCase& c : cases) {
    EXPECT_EQ(GlyphOf(c.Code, true), c.Unicode) << "code " << int{c.Code};
    EXPECT_EQ(GlyphOf(c.Code, false), c.Plain) << "code " << int{c.Code};
  }
}

// Every box-drawing code of the PC set has a line-drawing stand-in.
TEST(TerminalGlyphs, EveryBoxLineGoesThroughTheLineDrawingSet) {
  // Both ends count, 40 codes in all. The next code, 219, is the full block, which goes to plain
  // ASCII instead.
  for (int code = 179; code <= 218; ++code) {
    EXPECT_EQ(GlyphOf(static_cast<std::uint8_t>(code), false).From, Glyph::Set::LineDrawing)
        << "code " << code;
  }
}

// For tests that need a terminal description loaded. ncurses keeps it in the global cur_term, so
// whatever a test sets up has to be released before the next one runs.
class Terminfo : public ::testing::Test {
 protected:
  void SetUpTerm(const char* name) {
    int status = 0;
    // With a place to put the status setupterm returns an error for an unknown name; given a null
    // pointer it would print a message and end the whole test program.
    ASSERT_EQ(setupterm(name, STDOUT_FILENO, &status), OK) << name;
  }
  // Runs after a failed assertion too. The check is for tests that have already released the
  // terminal themselves.
  void TearDown() override {
    if (cur_term != nullptr) del_curterm(cur_term);
  }
};

TEST_F(Terminfo, RestoreSequenceLeavesTheProgramsScreenAndShowsTheCursor) {
  SetUpTerm("xterm-256color");
  RestoreSequence restore;
  // Takes no terminal as an argument but works on the one set up last, so SetUpTerm must come
  // first.
  BuildRestoreSequence(restore);
  const std::string_view bytes = restore.View();
  // Looks for each sequence anywhere in the bytes; the test fixes neither their order nor what
  // else stands between them.
  EXPECT_NE(bytes.find("\x1b[?1049l"), std::string_view::npos);  // rmcup
  EXPECT_NE(bytes.find("\x1b[?25h"), std::string_view::npos);    // cnorm
  EXPECT_NE(bytes.find("\x1b[?1l"), std::string_view::npos);     // rmkx
}

TEST_F(Terminfo, RestoreSequenceCarriesNoPaddingMarks) {
  SetUpTerm("vt100");  // its sgr0 asks for padding: "\E[m^O$<2>"
  RestoreSequence restore;
  BuildRestoreSequence(restore);
  // The mark asks tputs for a delay. Bytes written without tputs would show it on the screen as
  // text, so it has to be gone, while the reset in front of it must stay.
  EXPECT_EQ(restore.View().find("$<"), std::string_view::npos);
  EXPECT_NE(restore.View().find("\x1b[m"), std::string_view::npos);
}

// Every key the descriptions of the usual terminals name is one whole
// sequence the decoder knows, and their keypads give the PC's keys.
TEST_F(Terminfo, KeysOfTheUsualTerminalsAreDecoded) {
  for (const char* term :
       {"xterm-256color", "tmux-256color", "screen-256color", "screen", "linux"}) {
    SetUpTerm(term);
    // One decoder for each terminal, so that keys learned from one description cannot hide a gap
    // in the next.
    KeyDecoder decoder;
    LearnDescribedKeys(decoder);
    for (const DescribedKey& key : DescribedKeys()) {
      const char* value = tigetstr(key.Capability);
      // Nothing (or -1, not a string capability at all) when the description lacks it.
      const bool described = value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1;
      // Learn takes escape sequences only. A key described by a single plain byte, such as a
      // Backspace of 0x7F, is decoded without the description and is left out here.
      if (!described || value[0] != '\x1b') continue;
      // Exactly one key must come out. A sequence that the decoder ended too early would add its
      // remaining bytes as further keys.
      EXPECT_EQ(Decode(decoder, {value}), Keys{key.Pc}) << term << " " << key.Capability;
    }
    EXPECT_EQ(Decode(decoder, {"\x1bOM\x1bOm\x1bOq"}), (Keys{Plain(13), Plain('-'), Plain('1')}))
        << term;
    // Released inside the loop because the next setupterm makes a new one. The null then keeps
    // TearDown from releasing the last one a second time.
    del_curterm(cur_term);
    cur_term = nullptr;
  }
}

// What DescribeTerminal should say for one value of TERM. Colours is 0 where the terminal has
// none, so the caller never sees terminfo's -1.
struct DescriptionCase {
  const char* Term;
  bool Known;
  bool CanPlaceCursor;
  int Colours;
};

// The terminal's name reaches DescribeTerminal through the environment, which belongs to the whole
// process; hence the old value is put back at the end for the tests that follow.
TEST(TerminalDescriptionOfTerm, SaysWhatTheProgramNeedsAndLeavesNothingSetUp) {
  const DescriptionCase cases[] = {
      {"xterm-256color", true, true, 256},
      {"xterm", true, true, 8},
      {"vt100", true, true, 0},
      {"dumb", true, false, 0},
      {"no-such-terminal-type", false, false, 0},
  };
  const char* saved = std::getenv("TERM");
  // Copied because setenv may change or release the text that getenv points to. Afterwards the
  // pointer serves only to tell whether TERM was set at all.
  const std::string old = saved == nullptr ? "" : saved;
  for (const DescriptionCase& c : cases) {
    setenv("TERM", c.Term, 1);
    const TerminalDescription d = DescribeTerminal();
    EXPECT_EQ(d.Known, c.Known) << c.Term;
    EXPECT_EQ(d.CanPlaceCursor, c.CanPlaceCursor) << c.Term;
    EXPECT_EQ(d.Colours, c.Colours) << c.Term;
    // Whatever the call loaded it must release, for an unknown type as well, or a later setupterm
    // would start beside a forgotten terminal.
    EXPECT_EQ(cur_term, nullptr) << "left a terminal set up for " << c.Term;
  }
  // An unset TERM and an empty one are different things, so each is restored as it was.
  if (saved == nullptr) {
    unsetenv("TERM");
  } else {
    setenv("TERM", old.c_str(), 1);
  }
}

}  // namespace
}  // namespace platform
