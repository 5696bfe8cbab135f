/*
 * Feeds key strings to a Rig and checks the two main menu prompts that "+" and ">" open: the first
 * takes one key as the mark shown where typing goes on, the second a line holding a number of
 * spaces from 0 to 24. Most checks stop in the middle of a prompt: a Run that gives nullopt has
 * left the program waiting for a key, so text, colours and cursor can be looked at there, while
 * "X" ends the program and gives 0. The later tests follow the indentation into the save menu, the
 * settings file and the printed report.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

using namespace std::literals;

// The blank only fills the character field: these cells are compared through SameColours, also
// against places that hold letters.
constexpr platform::Cell Normal{' ', 0, 7};
constexpr platform::Cell Highlight{' ', 4, 7};
constexpr platform::Cell Accent{' ', 14, 6};

// A negative n must not come in: the cast would make it a huge size and the string constructor
// would throw.
std::string Spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Row 17 from column 32 to the end of the main region.
std::string PromptRow(const Rig& rig) {
  return rig.Text(17, 32, 76);
}

TEST(CursorEntry, PromptShowsTheMarkAndAnEntryBlock) {
  Rig rig;
  EXPECT_EQ(rig.Run("+"), std::nullopt);
  // The label takes 9 columns, 32 to 40, the block is at 41, and 35 blanks run to 76: 45 columns
  // in all.
  EXPECT_EQ(PromptRow(rig), "Cursor = █" + Spaces(35));
  for (int column = 32; column <= 41; ++column) {
    EXPECT_TRUE(SameColours(rig.At(column, 17), Highlight)) << column;
  }
  EXPECT_TRUE(SameColours(rig.At(42, 17), Accent));
  EXPECT_TRUE(SameColours(rig.At(43, 17), Highlight));
  EXPECT_EQ(rig.console.CursorColumn(), 42);
  EXPECT_EQ(rig.console.CursorRow(), 17);
  EXPECT_FALSE(rig.console.CursorVisible());
  // The rows of the main menu around the prompt stay as they were.
  EXPECT_EQ(rig.Text(15, 32, 52), "X  EXIT from Program ");
}

TEST(CursorEntry, KeysGiveTheirCharacterOrASpace) {
  struct Case {
    std::string key;
    char mark;
  };
  const Case cases[] = {
      {"x", 'x'},     {"X", 'X'},   {"~", '~'},    {" ", ' '},    {"!", '!'},    {{Esc}, ' '},
      {{Enter}, ' '}, {{Tab}, ' '}, {"\x7f", ' '}, {"\x1f", ' '}, {"\x80", ' '}, {"\xdb", ' '},
  };
  // Each key gets a new Rig, so a mark left by the case before cannot make this one pass.
  for (const Case& c : cases) {
    Rig rig;
    EXPECT_EQ(rig.Run("+" + c.key), std::nullopt);
    // The cast to unsigned char makes "\x80" print as 128 in a failure, not as a negative number
    // where char is signed.
    EXPECT_EQ(rig.program.CursorChar, c.mark) << int(static_cast<unsigned char>(c.key[0]));
    // Nothing is shown: the main menu is back at once.
    EXPECT_EQ(rig.Text(17, 32, 40), "CHOICE?  ");
  }
}

TEST(CursorEntry, TheChosenMarkStandsWhereTheIndentationIsTyped) {
  Rig rig;
  EXPECT_EQ(rig.Run("+x>"), std::nullopt);
  // The label is 26 columns wide, so the mark falls on 32 + 26 = 58, where the cursor is expected
  // too.
  EXPECT_EQ(PromptRow(rig), "Spaces to Indent (0-24) = x" + Spaces(18));
  EXPECT_EQ(rig.console.CursorColumn(), 58);
  EXPECT_EQ(rig.console.CursorRow(), 17);
}

TEST(CursorEntry, TheNextPromptShowsTheMarkChosenLast) {
  Rig rig;
  EXPECT_EQ(rig.Run("+x+"), std::nullopt);
  EXPECT_EQ(rig.Text(17, 32, 42), "Cursor = x ");
}

// An extended key arrives as a zero byte and a scan code. The prompt takes the zero byte as its
// one key, which gives the space, and the scan code is left for the menu.
TEST(CursorEntry, AnExtendedKeyGivesASpaceAndItsScanCodeReachesTheMainMenu) {
  Rig rig;
  // F4's scan code is ">": the indentation prompt opens with the new mark.
  EXPECT_EQ(rig.Run("+" + F4), std::nullopt);
  EXPECT_EQ(rig.program.CursorChar, ' ');
  // The mark is now a blank itself, so 20 blanks follow the "=": the label's own, the mark and the
  // 18 behind it.
  EXPECT_EQ(PromptRow(rig), "Spaces to Indent (0-24) =" + Spaces(20));
  EXPECT_EQ(rig.console.CursorColumn(), 58);

  Rig save;
  // Delete's is "S": the save menu opens.
  EXPECT_EQ(save.Run("+" + Delete), std::nullopt);
  EXPECT_EQ(save.program.CursorChar, ' ');
  EXPECT_EQ(save.Text(7, 32, 50), "SAVE FRETBOARD MENU");
}

TEST(IndentEntry, PromptStandsOnTheFullBlockInNormalColours) {
  Rig rig;
  EXPECT_EQ(rig.Run(">"), std::nullopt);
  EXPECT_EQ(PromptRow(rig), "Spaces to Indent (0-24) = █" + Spaces(18));
  for (int column = 32; column <= 76; ++column) {
    EXPECT_TRUE(SameColours(rig.At(column, 17), Normal)) << column;
  }
  EXPECT_EQ(rig.console.CursorColumn(), 58);
  EXPECT_EQ(rig.console.CursorRow(), 17);
  EXPECT_FALSE(rig.console.CursorVisible());
}

TEST(IndentEntry, NumbersFromZeroTo24AreTakenAsSpaces) {
  struct Case {
    const char* typed;
    int spaces;
  };
  // Blanks around a number and empty lines before it are skipped, and text after a blank is
  // dropped. In "9\b4" the backspace takes the 9 away, so 4 is read.
  const Case cases[] = {
      {"0\r", 0},     {"24\r", 24},   {"8\r", 8},      {"  12\r", 12},
      {"12  \r", 12}, {"\r\r3\r", 3}, {"  \r 5\r", 5}, {"12 and more\r", 12},
      {"+7\r", 7},    {"007\r", 7},   {"9\b4\r", 4},
  };
  for (const Case& c : cases) {
    Rig rig;
    EXPECT_EQ(rig.Run(">"s + c.typed), std::nullopt);
    EXPECT_EQ(rig.program.IndentText.View(), Spaces(c.spaces)) << c.typed;
    EXPECT_EQ(rig.Text(17, 32, 40), "CHOICE?  ") << c.typed;
  }
}

// Typing goes on where the mark stands, so the mark shows again after a line
// of blanks; an empty line echoes nothing.
TEST(IndentEntry, ALineOfBlanksLeavesTheMarkWhereTypingGoesOn) {
  for (const char* typed : {"  \r", " \r\r", "\r", "   \r \r"}) {
    Rig rig;
    EXPECT_EQ(rig.Run(">"s + typed), std::nullopt);
    EXPECT_EQ(PromptRow(rig), "Spaces to Indent (0-24) = █" + Spaces(18)) << typed;
    EXPECT_EQ(rig.console.CursorColumn(), 58) << typed;
  }
}

// The prompt is written again, over what was typed, until a number from 0 to 24
// comes; the indentation is not touched meanwhile.
TEST(IndentEntry, OtherEntriesAskAgain) {
  // 25 is the first number too large, 256 would pass as 0 if cut to a byte, and 32768 and -32769
  // lie just outside 16 bits. "12abc" fails where "12 and more" passes, because no blank ends its
  // number.
  const char* cases[] = {"25\r",  "256\r",   "-1\r",    "30 5\r",   "abc\r", "12abc\r",
                         "1.5\r", "99999\r", "32768\r", "-32769\r", "- 3\r"};
  for (const char* typed : cases) {
    Rig rig;
    EXPECT_EQ(rig.Run(">"s + typed), std::nullopt);
    EXPECT_EQ(PromptRow(rig), "Spaces to Indent (0-24) = █" + Spaces(18)) << typed;
    EXPECT_EQ(rig.console.CursorColumn(), 58) << typed;
    EXPECT_EQ(rig.program.IndentText.View(), Spaces(8)) << typed;

    // The same entry followed by a good number, in a run of its own, shows that the repeated
    // prompt still takes an answer.
    Rig again;
    EXPECT_EQ(again.Run(">"s + typed + "4\r"), std::nullopt);
    EXPECT_EQ(again.program.IndentText.View(), Spaces(4)) << typed;
  }
}

TEST(IndentEntry, ARejectedLineLeavesNothingForTheNextNumber) {
  Rig rig;
  // Had the 5 been kept, it would be the next number.
  EXPECT_EQ(rig.Run(">30 5\r\r6\r"), std::nullopt);
  EXPECT_EQ(rig.program.IndentText.View(), Spaces(6));
}

// The words after 12 must be gone by the time the save menu asks for a name. Left in the input,
// their line end could answer that prompt, and an empty answer saves under DEFAULT.NAM.
TEST(IndentEntry, ADiskSaveAfterwardsStillWaitsForItsFileName) {
  Rig rig;
  EXPECT_EQ(rig.Run(">12 rest of the line\rSD"), std::nullopt);
  EXPECT_EQ(rig.program.IndentText.View(), Spaces(12));
  EXPECT_EQ(rig.Text(9, 32, 42), "File Name: ");
  EXPECT_FALSE(rig.dir.Exists("DEFAULT.NAM"));

  Rig named;
  EXPECT_EQ(named.Run(">12 rest of the line\rSDchart.txt\r"), std::nullopt);
  EXPECT_TRUE(named.dir.Exists("CHART.TXT"));
  EXPECT_FALSE(named.dir.Exists("DEFAULT.NAM"));
}

TEST(IndentEntry, TheIndentationIsSavedAndTheMarkIsNot) {
  Rig rig;
  EXPECT_EQ(rig.Run("+x>3\rX"), 0);
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"),
            "E B G D A E \r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n   \r\n");

  // A second Rig with the first one's file stands for the next start: the three spaces come back,
  // but the prompt shows the block again and not "x".
  Rig next;
  next.dir.Write("KORVU.DAT", rig.dir.Read("KORVU.DAT"));
  EXPECT_EQ(next.Run(">"), std::nullopt);
  EXPECT_EQ(next.program.IndentText.View(), Spaces(3));
  EXPECT_EQ(next.Text(17, 32, 58), "Spaces to Indent (0-24) = █");
}

TEST(IndentEntry, ThePrintedReportTakesTheNewIndentation) {
  Rig wide;
  wide.Run(">24\rSP");
  Rig none;
  none.Run(">0\rSP");
  // Without this, the search below that must find nothing would also pass on an empty report.
  ASSERT_FALSE(none.printer.printed.empty());
  EXPECT_NE(wide.printer.printed.find("\r\n" + Spaces(24) + "Tuning"), std::string::npos);
  EXPECT_EQ(none.printer.printed.find("\r\n Tuning"), std::string::npos);
  EXPECT_NE(none.printer.printed.find("\r\nTuning"), std::string::npos);
}

}  // namespace
}  // namespace korvu::test
