/*
 * Runs key strings through the two chord menus and compares the screen, the chord held in the
 * State and the saved or printed report. The strings read as paths: "3" opens menu 1 from the main
 * menu, "M" goes on to menu 2 and "R" goes back one level. Expected screens stand in two tables,
 * and Cycle ties the rest together, as a type's index there gives its menu, its digit and its
 * place in the walk of the arrow keys. Where keys must do nothing, a second Rig without them
 * supplies the screen to match. The last tests start from selections that the menus themselves do
 * not offer.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "fretboard/notes.h"
#include "platform/terminal.h"
#include "support/pitch_model.h"
#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

using namespace std::literals;

// Chord menu 1 over C major, the chord of a run without a settings file.
constexpr std::array<const char*, 25> Menu1Screen = {
    R"(     E   .   .   G   .   E     KORVU 1.1 ♫                                      )",
    R"(    ╒══════════════════════╕   ════════════════════════════════════════════     )",
    R"(  1 │.   .   .   .   C   . │   Tuning:    E A D G B E                           )",
    R"(    ├──────────────────────┤   Notes:     C E G                                 )",
    R"(  2 │.   .   E   .   .   . │   Intervals: ♦...♦..♦....                          )",
    R"(    ├──────────────────────┤   ════════════════════════════════════════════     )",
    R"(  3 │G   C   .   .   .   G │   CHORD MENU 1   Chord: C  Major                   )",
    R"(    ├──────────────────────┤   ────────────────────────────────────────────     )",
    R"(  4 │.   .   .   .   .   . │   ↕ A-G  CHANGE Root                               )",
    R"(    ├──────────────────────┤   ↔  1   Major Chord                               )",
    R"(  5♦│.   .   G   C   E   . │   ↔  2   Minor Chord                               )",
    R"(    ├──────────────────────┤   ↔  3   Dominant 7th                              )",
    R"(  6 │.   .   .   .   .   . │   ↔  4   Minor 7th                                 )",
    R"(    ├──────────────────────┤   ↔  5   Added 6th                                 )",
    R"(  7♦│.   E   .   .   .   . │   ↔  6   Major 7th                                 )",
    R"(    ├──────────────────────┤   ↔  7   Minor 6th                                 )",
    R"(  8 │C   .   .   .   G   C │   ↔  8   Diminished 7th                            )",
    R"(    ├──────────────────────┤   ↔  9   Augmented                                 )",
    R"(  9 │.   .   .   E   .   . │      M   MORE Chords                               )",
    R"(    ├──────────────────────┤      S   SAVE Current Fretboard                    )",
    R"( 10 │.   G   C   .   .   . │      R   RETURN to Main Menu                       )",
    R"(    ├──────────────────────┤   ────────────────────────────────────────────     )",
    R"( 11 │.   .   .   .   .   . │   CHOICE?                                          )",
    R"(    ├──────────────────────┤                                                    )",
    R"( 12♦│E   .   .   G   .   E │                                                    )",
};

// Chord menu 2, columns 32 to 80, drawn over menu 1.
constexpr std::array<const char*, 19> Menu2Rows = {
    R"(CHORD MENU 2   Chord: C  Major                   )",
    R"(────────────────────────────────────────────     )",
    R"(↕ A-G  CHANGE Root                               )",
    R"(↔  1   Augmented 7th                             )",
    R"(↔  2   Dominant 9th                              )",
    R"(↔  3   Dom 7th Flat 5th                          )",
    R"(   S   SAVE Current Fretboard                    )",
    R"(   R   RETURN to Chord Menu 1                    )",
    R"(────────────────────────────────────────────     )",
    R"(CHOICE?                                          )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
    R"(                                                 )",
};

constexpr platform::Cell Normal{' ', 0, 7};
constexpr platform::Cell Highlight{' ', 4, 7};
constexpr platform::Cell Accent{' ', 14, 6};

std::string Heading(const Rig& rig) {
  return MenuText(rig, 7);
}

// The order the arrow keys walk; the first nine are menu 1's digits, the last
// three menu 2's.
constexpr std::array<std::string_view, 12> Cycle = {
    "Major",     "Minor",         "Dominant 7th", "Minor 7th",
    "Added 6th", "Major 7th",     "Minor 6th",    "Diminished 7th",
    "Augmented", "Augmented 7th", "Dominant 9th", "Dom 7th Flat 5th",
};

// Menu 1 holds indices 0 to 8 of Cycle and menu 2 holds 9 to 11.
int MenuOf(int index) {
  return index < 9 ? 1 : 2;
}
// Digits start again at 1 in menu 2: index 8 gives '9', index 9 gives '1' and index 11 gives '3'.
// The index must stay below 12.
char DigitOf(int index) {
  return static_cast<char>('1' + (index < 9 ? index : index - 9));
}

// The keys that choose the label at `index` of the cycle from chord menu 1,
// ending in menu 1 or in menu 2.
std::string ChooseType(int index, int endMenu) {
  // Index 2 gives "3". Index 10 gives "M2R", into menu 2 and back, and with endMenu 2 it becomes
  // "M2RM", so the end menu does not depend on where the type is chosen.
  std::string keys = MenuOf(index) == 1 ? std::string(1, DigitOf(index))
                                        : "M" + std::string(1, DigitOf(index)) + "R";
  if (endMenu == 2) keys += "M";
  return keys;
}

TEST(ChordMenu1, ScreenOfTheDefaultChord) {
  Rig rig;
  EXPECT_EQ(rig.Run("3"), std::nullopt);
  // Screen rows count from 1 and the table from 0.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Text(row), Menu1Screen[row - 1]) << row;
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 23);
  EXPECT_FALSE(rig.console.CursorVisible());
  // The title is kept apart from the heading in row 7, with its own spacing. The reports in the
  // save test carry their chord in this form.
  EXPECT_EQ(rig.program.ViewTitle.View(), "Chord:     C  Major");
}

TEST(ChordMenu1, RowColours) {
  Rig rig;
  rig.Run("3");
  // Each entry gives a column, a row and the cell expected there. Codes stand for the signs seen
  // in Menu1Screen at column 32: 196 for "─" in row 8, 18 for "↕" in row 9 and 29 for "↔" in row
  // 10.
  const ExpectedCell places[] = {
      {"heading", 32, 7, {'C', 0, 7}},
      {"heading's chord", 54, 7, {'C', 4, 7}},
      {"heading's chord label", 57, 7, {'M', 4, 7}},
      {"heading's tail", 62, 7, Normal},
      {"separator", 32, 8, {196, 0, 7}},
      {"separator's tail", 76, 8, Highlight},
      {"root marker", 32, 9, {18, 4, 7}},
      {"root key label", 34, 9, {'A', 4, 7}},
      {"root item text", 39, 9, {'C', 0, 7}},
      {"type marker", 32, 10, {29, 4, 7}},
      {"type key label", 35, 10, {'1', 4, 7}},
      {"type item text", 39, 10, {'M', 0, 7}},
      {"item row tail", 60, 10, Highlight},
      {"label without marker", 35, 19, {'M', 4, 7}},
      {"text after a label without marker", 39, 19, {'M', 0, 7}},
      {"closing separator", 32, 22, {196, 0, 7}},
      {"prompt", 32, 23, {'C', 0, 7}},
      {"entry block", 41, 23, Accent},
      {"prompt row tail", 50, 23, Normal},
  };
  ExpectCells(rig, places);
}

TEST(ChordMenu2, DrawnOverMenu1LeavesNothingOfItBelowItsPrompt) {
  Rig rig;
  EXPECT_EQ(rig.Run("3M"), std::nullopt);
  for (int row = 7; row <= 25; ++row) EXPECT_EQ(rig.Text(row, 32), Menu2Rows[row - 7]) << row;
  // Menu 2 ends with its prompt in row 16, menu 1 with its own in row 23. The rows between had
  // highlighted tails and a separator, so colours left behind would show even where the text is
  // blank.
  for (int row = 17; row <= 23; ++row) {
    for (int column = 32; column <= 76; ++column) {
      EXPECT_TRUE(SameColours(rig.At(column, row), Normal)) << column << "," << row;
    }
  }
  // The neck and the panel are those of menu 1.
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(rig.Text(row), Menu1Screen[row - 1]) << row;
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 16);
  EXPECT_TRUE(SameColours(rig.At(41, 16), Accent));
}

TEST(ChordMenus, DigitsChooseTheTypesOfTheirMenu) {
  for (int i = 0; i < 12; ++i) {
    Rig rig;
    // For i = 10 the keys are "3M2", which must choose "Dominant 9th".
    rig.Run(std::string("3") + (MenuOf(i) == 2 ? "M" : "") + DigitOf(i));
    EXPECT_EQ(rig.program.ChordName.View(), Cycle[i]);
    EXPECT_EQ(Heading(rig),
              "CHORD MENU " + std::to_string(MenuOf(i)) + "   Chord: C  " + std::string(Cycle[i]));
  }
}

// Choosing the type already shown has to redraw the chart in full: a step that cleared without
// drawing again would make the screens differ.
TEST(ChordMenus, TheDigitOfTheChordOnShowRedrawsTheSameChart) {
  Rig once;
  once.Run("3");
  Rig again;
  again.Run("31");
  EXPECT_TRUE(SameScreen(once, again));
}

TEST(ChordMenus, RightWalksAllTwelveTypesAndLeftWalksThemBack) {
  const int count = static_cast<int>(Cycle.size());
  for (const int menu : {1, 2}) {
    for (int start = 0; start < count; ++start) {
      // Twelve presses are included, which must lead back to the start from every type, in either
      // menu. The walk covers all twelve types even though a menu lists only its own.
      for (int presses = 0; presses <= count; ++presses) {
        const std::string prefix = "3" + ChooseType(start, menu);
        Rig right;
        right.Run(prefix + Repeat(Right, presses));
        EXPECT_EQ(right.program.ChordName.View(), Cycle[(start + presses) % count])
            << "menu " << menu << ", from " << start << ", " << presses << " x Right";
        Rig left;
        left.Run(prefix + Repeat(Left, presses));
        // count is added because % keeps the sign of a negative left side. From index 0, one press
        // gives (0 - 1 + 12) % 12 = 11, "Dom 7th Flat 5th".
        EXPECT_EQ(left.program.ChordName.View(), Cycle[(start - presses + count) % count])
            << "menu " << menu << ", from " << start << ", " << presses << " x Left";
        // The arrows neither leave the menu nor touch the root.
        EXPECT_EQ(Heading(right).substr(0, 12), "CHORD MENU " + std::to_string(menu));
        EXPECT_EQ(Heading(left).substr(0, 12), "CHORD MENU " + std::to_string(menu));
        EXPECT_EQ(right.program.ChordRoot.View(), "C ");
      }
    }
  }
}

TEST(ChordMenus, UpAndDownStepTheRootThroughTheTwelveNames) {
  for (const bool flats : {true, false}) {
    const std::string_view table = flats ? FlatTableText : SharpTableText;
    // A run without a settings file starts with flats, so "5" is needed only for the sharp table.
    const std::string spelling = flats ? "" : "5";
    for (const int menu : {1, 2}) {
      // From "A ", at the table's start; Down at once goes round its end.
      const std::string prefix = spelling + "3" + (menu == 2 ? "M" : "") + "a\r";
      for (int presses = 0; presses <= 12; ++presses) {
        Rig up;
        up.Run(prefix + Repeat(Up, presses));
        EXPECT_EQ(up.program.ChordRoot.View(), NameOf(table, presses))
            << presses << " x Up, menu " << menu;
        Rig down;
        down.Run(prefix + Repeat(Down, presses));
        // With no press the index is 12, and the root must still be "A ", so NameOf has to go
        // round after the twelfth name.
        EXPECT_EQ(down.program.ChordRoot.View(), NameOf(table, 12 - presses))
            << presses << " x Down, menu " << menu;
        EXPECT_EQ(down.program.ChordName.View(), "Major");
        EXPECT_EQ(Heading(down).substr(0, 12), "CHORD MENU " + std::to_string(menu));
      }
    }
  }
}

TEST(ChordMenus, TheRootStepShowsAtOnce) {
  Rig rig;
  rig.Run("3" + Down);
  EXPECT_EQ(Heading(rig), "CHORD MENU 1   Chord: B  Major");
  EXPECT_EQ(MenuText(rig, 4), "Notes:     B EbGb");
  // Row 1 of the neck shows the open strings. B, Eb and Gb are the notes of the chord, and the
  // second string's B is the only open one among them.
  EXPECT_EQ(rig.Text(1, 1, 29), "     .   .   .   .   B   .   ");
}

// Each of these keys is a zero byte and a code, and the menu has to take both. If the code were
// left over, the "R" of Insert would be read as the key that leaves the menu.
TEST(ChordMenus, OtherExtendedKeysChangeNothingAndLeaveNoMenu) {
  // Insert's scan code is the code of "R", Delete's of "S".
  const std::string others = F4 + Delete + "\0R"s + "\0r"s + "\0\0"s + "\0\x85"s;
  for (const std::string_view open : {"3"sv, "3M"sv}) {
    Rig plain;
    plain.Run(open);
    Rig rig;
    EXPECT_EQ(rig.Run(std::string(open) + others), std::nullopt);
    EXPECT_TRUE(SameScreen(plain, rig)) << open;
    // With no keys left over, the equal screens mean that the keys were read and ignored, not that
    // the run stopped before them.
    EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  }
}

TEST(ChordMenu1, IgnoresKeysOutsideItsSetWithoutARedraw) {
  Rig plain;
  plain.Run("3");
  Rig rig;
  // "X", "+" and ">" act in the main menu, and H, Z and 0 lie just beyond the letters and digits
  // that menu 1 takes. The tab, Enter and Esc must not count as an answer either.
  rig.Run("3\t\r\x1bHZ0X+>");
  EXPECT_TRUE(SameScreen(plain, rig));
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  // No key was taken: no pass ended.
  EXPECT_EQ(rig.program.MenuKey, ' ');
}

TEST(ChordMenu2, IgnoresMAndTheDigitsOfMenu1WithoutARedraw) {
  Rig plain;
  plain.Run("3M2");
  Rig rig;
  // Menu 2 has digits 1 to 3 only. If 4 to 9 were passed on to menu 1's list, the chord would
  // change.
  rig.Run("3M2M456789\t\r\x1bm");
  EXPECT_TRUE(SameScreen(plain, rig));
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  // The "2" is the last key the menu accepted, and the ignored ones must not overwrite it.
  EXPECT_EQ(rig.program.MenuKey, '2');
  EXPECT_EQ(rig.program.ChordName.View(), "Dominant 9th");
}

TEST(ChordMenus, LowerCaseLettersWorkLikeCapitals) {
  Rig rig;
  rig.Run("3r");
  EXPECT_EQ(MenuText(rig, 7), "MAIN MENU     Chromatic Scale (Flats)");

  Rig more;
  more.Run("3m");
  EXPECT_EQ(Heading(more).substr(0, 12), "CHORD MENU 2");

  Rig back;
  back.Run("3mr");
  EXPECT_EQ(Heading(back).substr(0, 12), "CHORD MENU 1");
}

TEST(ChordMenus, RootEntryOnThePromptRow) {
  struct Case {
    std::string_view open;
    int row;
  };
  // The prompt is in row 23 on menu 1 and in row 16 on menu 2, and the root is asked for in that
  // same row.
  for (const Case& c : {Case{"3", 23}, Case{"3M", 16}}) {
    Rig rig;
    EXPECT_EQ(rig.Run(std::string(c.open) + "c"), std::nullopt);
    EXPECT_EQ(MenuText(rig, c.row), "Root = C");
    // The letter that opens the entry is also the first character of the name. Until the second
    // key comes, the state holds a root of one character, which is not yet a name.
    EXPECT_EQ(rig.program.ChordRoot.View(), "C");
    EXPECT_EQ(rig.console.CursorColumn(), 40);
    EXPECT_EQ(rig.console.CursorRow(), c.row);
    EXPECT_TRUE(SameColours(rig.At(32, c.row), Highlight));
    EXPECT_TRUE(SameColours(rig.At(38, c.row), Highlight));
    // "Root = " takes columns 32 to 38, the letter stands at 39 and the place for the second
    // character at 40.
    EXPECT_TRUE(SameColours(rig.At(39, c.row), Accent));
    EXPECT_TRUE(SameColours(rig.At(40, c.row), Accent));
    EXPECT_TRUE(SameColours(rig.At(41, c.row), Highlight)) << "the row is cleared after the label";
  }
}

TEST(ChordMenus, RootEntryGivesANameOfTheSpellingAndShowsItsChord) {
  struct Case {
    std::string_view keys;
    std::string_view root;
    std::string_view heading;
  };
  // The name is turned into the spelling in use: "c#" gives Db with flats and C# after "5", and
  // "ab" gives G# after "5". With "e3" the root ends on F, one step above E. In "gb" the second
  // key is a flat sign, not a new root.
  const Case cases[] = {
      {"3c#", "Db", "CHORD MENU 1   Chord: Db Major"},
      {"53c#", "C#", "CHORD MENU 1   Chord: C# Major"},
      {"3M2gb", "Gb", "CHORD MENU 2   Chord: Gb Dominant 9th"},
      {"53Mab", "G#", "CHORD MENU 2   Chord: G# Major"},
      {"3e3", "F ", "CHORD MENU 1   Chord: F  Major"},
      {"3B ", "B ", "CHORD MENU 1   Chord: B  Major"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.ChordRoot.View(), c.root) << c.keys;
    EXPECT_EQ(Heading(rig), c.heading) << c.keys;
  }
  Rig rig;
  rig.Run("3M2f ");
  // The notes are listed upward from the root and not as the chord is stacked, so G, the ninth,
  // comes right after F.
  EXPECT_EQ(MenuText(rig, 4), "Notes:     F G A C Eb");
}

TEST(ChordMenus, ReturnFromMenu2IsAFreshPassOfMenu1ThenTheMainMenu) {
  Rig rig;
  EXPECT_EQ(rig.Run("3M3R"), std::nullopt);
  EXPECT_EQ(Heading(rig), "CHORD MENU 1   Chord: C  Dom 7th Flat 5th");
  Rig menu1;
  menu1.Run("3");
  // Row 7 and the neck are left out because the reference shows C Major, while this run has chosen
  // another chord.
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(rig.Text(row, 32), menu1.Text(row, 32)) << row;
  Rig twice;
  twice.Run("3M3RR");
  EXPECT_EQ(MenuText(twice, 7), "MAIN MENU     Chromatic Scale (Flats)");
  EXPECT_EQ(twice.program.ChordName.View(), "Dom 7th Flat 5th");
  // Opening the menu again shows the same chord.
  Rig reopen;
  reopen.Run("3M3RR3");
  EXPECT_EQ(Heading(reopen), "CHORD MENU 1   Chord: C  Dom 7th Flat 5th");
}

TEST(ChordMenus, SaveWritesTheChartOnShowAndComesBackToTheSameMenu) {
  for (const std::string_view open : {"3"sv, "3M"sv}) {
    Rig rig;
    // "S" opens the save menu, "D" picks the disk, and the empty line stands for the file name,
    // which gives DEFAULT.NAM.
    rig.Run(std::string(open) + "2SD\r");
    const std::string report = rig.dir.Read("DEFAULT.NAM");
    // The same digit means a different type in each menu, so the label also tells which menu took
    // the key.
    const std::string_view label = open == "3" ? "Minor" : "Dominant 9th";
    EXPECT_NE(report.find("Chord:     C  " + std::string(label)), std::string::npos) << report;
    EXPECT_EQ(Heading(rig), std::string("CHORD MENU ") + (open == "3" ? "1" : "2") +
                                "   Chord: C  " + std::string(label));
  }
  Rig printed;
  printed.Run("3M2SP");
  EXPECT_EQ(printed.printer.jobs, 1);
  EXPECT_NE(printed.printer.printed.find("Chord:     C  Dominant 9th"), std::string::npos);
}

// A chord selection that no path of the program leaves (the settings reader
// mends roots it cannot place): set after start-up, then the main menu runs
// the keys. The menus must stay within the chromatic row even so.
struct Selection {
  // The views do not own their text, so what they point to has to last until the run has used it.
  // With flats on by default, a root such as "C#" is a name of the other spelling.
  std::string_view root, name;
  bool flats = true;
};

std::function<void(State&)> Selected(const Selection& chord) {
  // The selection is copied into the function, which may be called after the argument is gone.
  return [chord](State& s) {
    s.ChordRoot = chord.root;
    s.ChordName = chord.name;
    s.UseFlats = chord.flats;
  };
}

TEST(ChordMenusOnAForeignSelection, ARootOfNoNameShowsNoChordAndArrowsReachAName) {
  struct Case {
    const char* what;
    Selection chord;
    std::string_view heading;
    std::string_view up, down;
  };
  // Names have two characters, so "C" alone is none, and case counts as well. From a root outside
  // the table, Up goes to its first name, "A ", and Down to its last: "G#" with sharps, "Ab" with
  // flats.
  const Case cases[] = {
      {"empty", {"", "", false}, "CHORD MENU 1   Chord:", "A ", "G#"},
      {"other spelling", {"C#", "Major"}, "CHORD MENU 1   Chord: C# Major", "A ", "Ab"},
      {"one letter", {"C", "Major"}, "CHORD MENU 1   Chord: C Major", "A ", "Ab"},
      {"no name", {"H#", "Minor", false}, "CHORD MENU 1   Chord: H# Minor", "A ", "G#"},
      {"lower case", {"c ", "Minor"}, "CHORD MENU 1   Chord: c  Minor", "A ", "Ab"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.RunWith(Selected(c.chord), "3");
    EXPECT_EQ(Heading(rig), c.heading) << c.what;
    EXPECT_EQ(MenuText(rig, 4), "Notes:") << c.what;
    // Without a root in the table there is nothing to count from, so the notes and the intervals
    // have to stay empty.
    EXPECT_EQ(MenuText(rig, 5), "") << c.what << ": no interval is marked";
    Rig up;
    up.RunWith(Selected(c.chord), "3" + Up);
    EXPECT_EQ(up.program.ChordRoot.View(), c.up) << c.what;
    Rig down;
    // Down is tried in menu 2 and Up in menu 1, so both menus meet the root that is no name.
    down.RunWith(Selected(c.chord), "3M" + Down);
    EXPECT_EQ(down.program.ChordRoot.View(), c.down) << c.what;
  }
}

TEST(ChordMenusOnAForeignSelection, AnUnknownLabelStaysUnderTheArrowsAndGoesWithADigit) {
  // "major" differs from a listed type by case and "Major " by a trailing blank, so both count as
  // unknown, like the empty label.
  for (const std::string_view name : {""sv, "major"sv, "Major "sv}) {
    Rig rig;
    // The arrows step from the label's place in the cycle. A label without one has no neighbour,
    // so the presses in both menus must leave it as it is.
    rig.RunWith(Selected({"D ", name}), "3" + Right + Right + Left + "M" + Left);
    EXPECT_EQ(rig.program.ChordName.View(), name);
    EXPECT_EQ(MenuText(rig, 4), "Notes:");
    Rig digit;
    // A digit does not depend on the label before it, so it brings the selection back to a known
    // type.
    digit.RunWith(Selected({"D ", name}), "3M3");
    EXPECT_EQ(digit.program.ChordName.View(), "Dom 7th Flat 5th");
    EXPECT_EQ(MenuText(digit, 4), "Notes:     D GbAbC");
  }
}

TEST(ChordMenusOnAForeignSelection, ALongLabelFromTheSettingsFileStaysOnTheHeadingRow) {
  struct Case {
    std::string_view name;
    std::string_view heading;
  };
  // The label starts at column 57, and 19 characters fill it up to 75. At 24 and 20 characters the
  // tail is cut after "S", and 19 is the longest that shows whole.
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "CHORD MENU 1   Chord: C  ABCDEFGHIJKLMNOPQRS"},
      {"ABCDEFGHIJKLMNOPQRST", "CHORD MENU 1   Chord: C  ABCDEFGHIJKLMNOPQRS"},
      {"ABCDEFGHIJKLMNOPQRS", "CHORD MENU 1   Chord: C  ABCDEFGHIJKLMNOPQRS"},
  };
  Rig plain;
  plain.Run("3");
  for (const Case& c : cases) {
    Rig rig;
    rig.dir.Write("KORVU.DAT", "E B G D A E \r\nTRUE\r\nC \r\nMajor\r\nC \r\n" +
                                   std::string(c.name) + "\r\n\r\n        \r\n");
    rig.Run("3");
    // Only the display is shortened: the state keeps the label as it was read from the file.
    EXPECT_EQ(rig.program.ChordName.View(), c.name);
    EXPECT_EQ(Heading(rig), c.heading);
    EXPECT_TRUE(SameColours(rig.At(76, 7), Normal));
    // The fret numbers and the frame are drawn once; nothing may have written over them.
    for (int row = 1; row <= 25; ++row) {
      // Uncut, a label of 24 would run from column 57 to 80, the edge of the screen. What went
      // past the edge would land at the left, on fret numbers that are not drawn again.
      EXPECT_EQ(rig.Text(row, 1, 5), plain.Text(row, 1, 5)) << row;
      EXPECT_EQ(rig.Text(row, 28, 31), plain.Text(row, 28, 31)) << row;
    }
    // The row right below the heading is checked across the neck's whole width, since text that
    // ran on from row 7 would continue there.
    EXPECT_EQ(rig.Text(8, 1, 31), plain.Text(8, 1, 31));
  }
}

}  // namespace
}  // namespace korvu::test
