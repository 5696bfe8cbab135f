/*
 * Drives the whole program with typed keys and checks the Key menu by what is left on the console,
 * in the program's state, in the rig's directory and at its printer. Each test builds a Rig and
 * hands Run a string of keys that starts in the main menu: 2 opens the Key menu, and 5 before it
 * changes from flats to sharps. Run gives nothing when the keys run out while the program still
 * waits, and the exit code when it ends. A second Rig serves as the reference where two roads must
 * lead to the same screen.
 */
#include "scales/key_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "fretboard/notes.h"
#include "fretboard/report_golden.h"
#include "support/pitch_model.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

using namespace std::literals;

// Columns 32 to 80 of rows 7 to 23 of the Key menu over the default key.
constexpr std::array<std::string_view, 17> DefaultMenuRows = {
    "KEY MENU    Key: C  Major                        ",
    "────────────────────────────────────────────     ",
    "↕ A-G  CHANGE Tonic                              ",
    "↔  1   Major Key                                 ",
    "↔  2   Natural Minor                             ",
    "↔  3   Harmonic Minor                            ",
    "↔  4   Melodic Minor                             ",
    "↔  5   Blues                                     ",
    "   S   SAVE Current Fretboard                    ",
    "   R   RETURN to Main Menu                       ",
    "────────────────────────────────────────────     ",
    "CHOICE?                                          ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
};

// The neck and panel of C major in flats, columns 1 to 80 of rows 1 to 6.
constexpr std::array<std::string_view, 6> DefaultTopRows = {
    "     E   A   D   G   B   E     KORVU 1.1 ♫                                      ",
    "    ╒══════════════════════╕   ════════════════════════════════════════════     ",
    "  1 │F   .   .   .   C   F │   Tuning:    E A D G B E                           ",
    "    ├──────────────────────┤   Notes:     C D E F G A B                         ",
    "  2 │.   B   E   A   .   . │   Intervals: ♦.♦.♦♦.♦.♦.♦                          ",
    "    ├──────────────────────┤   ════════════════════════════════════════════     ",
};

// The cycle of the arrow keys, as the menu lists the types.
constexpr std::array<std::string_view, 5> Cycle = {
    "Major", "Minor (Natural)", "Minor (Harmonic)", "Minor (Melodic)", "Blues",
};

// Row 7 from the menu's first column. The comparisons below carry no trailing blanks, unlike those
// that use Text, which gives every column it is asked for.
std::string Heading(const Rig& rig) {
  return MenuText(rig, 7);
}

TEST(KeyMenu, ScreenOfTheDefaultKey) {
  Rig rig;
  EXPECT_EQ(rig.Run("2"), std::nullopt);
  // Rows count from 1 and the tables from 0, hence row - 1 here and row - 7 for the menu, whose
  // first line is on row 7.
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(rig.Text(row), DefaultTopRows[row - 1]) << row;
  for (int row = 7; row <= 23; ++row) {
    EXPECT_EQ(rig.Text(row, 32), DefaultMenuRows[row - 7]) << row;
  }
  // "CHOICE?" fills columns 32 to 38, and the entry block stands at column 41. The cursor is
  // parked there but hidden, so the block's colours are what the user sees.
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 18);
  EXPECT_FALSE(rig.console.CursorVisible());
  EXPECT_EQ(rig.program.ViewTitle.View(), "Key:       C  Major");
  // Every note takes a cell of two characters, so the seven notes make 14 and the last one keeps
  // its blank.
  EXPECT_EQ(rig.program.ViewNotes.View(), "C D E F G A B ");
}

// Each place is a name, a column, a row and the cell expected there. Blanks are checked as well,
// since a blank shows its background: the separator's 44 lines fill columns 32 to 75, and the cell
// at 76 is its tail in other colours.
TEST(KeyMenu, RowColours) {
  Rig rig;
  rig.Run("2");
  const ColourScheme& scheme = rig.program.Colours;
  const ExpectedCell places[] = {
      {"heading", 32, 7, Coloured('K', scheme.NormalColours)},
      {"heading's key label", 44, 7, Coloured('K', scheme.NormalColours)},
      {"heading's tonic", 49, 7, Coloured('C', scheme.HighlightColours)},
      {"blank after the tonic", 51, 7, Coloured(' ', scheme.HighlightColours)},
      {"heading's scale", 52, 7, Coloured('M', scheme.HighlightColours)},
      {"heading's tail", 76, 7, Coloured(' ', scheme.HighlightColours)},
      {"separator", 32, 8, Coloured('\xC4', scheme.NormalColours)},
      {"separator's tail", 76, 8, Coloured(' ', scheme.HighlightColours)},
      {"tonic marker", 32, 9, Coloured(18, scheme.HighlightColours)},
      {"tonic key label", 34, 9, Coloured('A', scheme.HighlightColours)},
      {"tonic item text", 39, 9, Coloured('C', scheme.NormalColours)},
      {"tonic row tail", 76, 9, Coloured(' ', scheme.HighlightColours)},
      {"type marker", 32, 10, Coloured(29, scheme.HighlightColours)},
      {"type key label", 35, 10, Coloured('1', scheme.HighlightColours)},
      {"type item text", 39, 10, Coloured('M', scheme.NormalColours)},
      {"last type marker", 32, 14, Coloured(29, scheme.HighlightColours)},
      {"last type key label", 35, 14, Coloured('5', scheme.HighlightColours)},
      {"label without marker", 35, 15, Coloured('S', scheme.HighlightColours)},
      {"text after a label without marker", 39, 16, Coloured('R', scheme.NormalColours)},
      {"closing separator", 32, 17, Coloured('\xC4', scheme.NormalColours)},
      {"prompt", 32, 18, Coloured('C', scheme.NormalColours)},
      {"entry block", 41, 18, Coloured(' ', scheme.AccentColours)},
      {"prompt row tail", 50, 18, Coloured(' ', scheme.NormalColours)},
      {"cleared row below", 32, 19, Coloured(' ', scheme.NormalColours)},
      {"last row of the menu area", 76, 23, Coloured(' ', scheme.NormalColours)},
  };
  ExpectCells(rig, places);
}

TEST(KeyMenu, DrawnAfterALongerMenuLeavesNothingOfItBelowItsPrompt) {
  Rig rig;
  // Opens another menu with 3, leaves it with R and only then opens the Key menu, so its rows are
  // drawn over older ones.
  rig.Run("3R2");
  for (int row = 7; row <= 23; ++row) {
    EXPECT_EQ(rig.Text(row, 32), DefaultMenuRows[row - 7]) << row;
  }
  // The text comparison cannot tell a cleared cell from a blank left in another menu's colours, so
  // the colours below the prompt are checked cell by cell.
  for (int row = 19; row <= 23; ++row) {
    for (int column = 32; column <= 76; ++column) {
      EXPECT_TRUE(SameColours(rig.At(column, row), rig.program.Colours.NormalColours))
          << column << "," << row;
    }
  }
}

// The tables of names start at A and end at Ab or G#, so Up from the last must give A and Down
// from A the last. A name of two characters is taken at once; one letter needs Enter or a blank to
// close it.
TEST(KeyMenu, UpAndDownGoRoundTheEndsOfTheOctave) {
  struct Case {
    // A string and not a view, because the arrow keys are added to it and each begins with a zero
    // byte.
    std::string keys;
    std::string_view tonic;
  };
  const Case cases[] = {
      {"2ab" + Up, "A "},     {"52g#" + Up, "A "},   {"2a\r" + Down, "Ab"},
      {"52a\r" + Down, "G#"}, {"2bb" + Down, "A "},  {"52a#" + Down, "A "},
      {"2ab" + Down, "G "},   {"52g#" + Down, "G "}, {"2a " + Up, "Bb"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.KeyTonic.View(), c.tonic) << c.keys;
    EXPECT_EQ(Heading(rig), "KEY MENU    Key: " + std::string(c.tonic) + " Major") << c.keys;
  }
}

TEST(KeyMenu, UpAndDownStepTheTonicThroughTheTwelveNamesAndBack) {
  // Every number of presses gets a rig of its own, from none to twelve; twelve must lead back to C
  // in both directions.
  for (const bool flats : {true, false}) {
    const std::string_view table = flats ? FlatTableText : SharpTableText;
    const std::string open = flats ? "2" : "52";
    constexpr int C = 3;  // the default tonic's place in the tables
    for (int presses = 0; presses <= 12; ++presses) {
      Rig up;
      up.Run(open + Repeat(Up, presses));
      EXPECT_EQ(up.program.KeyTonic.View(), NameOf(table, C + presses))
          << presses << " x Up, flats " << flats;
      Rig down;
      down.Run(open + Repeat(Down, presses));
      // Counted down from C an octave higher, so that the index runs from 15 to 3 and never below
      // 0. One press gives 14, which wraps round to place 2, the B.
      EXPECT_EQ(down.program.KeyTonic.View(), NameOf(table, C + 12 - presses))
          << presses << " x Down, flats " << flats;
      EXPECT_EQ(down.program.ScaleName.View(), "Major");
    }
  }
}

TEST(KeyMenu, TheTonicStepShowsAtOnce) {
  Rig rig;
  rig.Run("2" + Up);
  EXPECT_EQ(Heading(rig), "KEY MENU    Key: Db Major");
  EXPECT_EQ(MenuText(rig, 4), "Notes:     DbEbF GbAbBbC");
  // Row 1 holds the open strings. E, A, D, G and B are all missing from Db major, so each string
  // shows a dot, while the first fret on row 3 has a note of the key on every string.
  EXPECT_EQ(rig.Text(1, 6, 27), ".   .   .   .   .   . ");
  EXPECT_EQ(rig.Text(3, 6, 27), "F   Bb  Eb  Ab  C   F ");
}

// Starts from each of the five types by its digit. Five presses go once round the cycle and must
// end on the type they started from.
TEST(KeyMenu, RightWalksTheFiveTypesAndLeftWalksThemBack) {
  const int count = static_cast<int>(Cycle.size());
  for (int start = 0; start < count; ++start) {
    for (int presses = 0; presses <= count; ++presses) {
      const std::string open = "2" + std::to_string(start + 1);
      Rig right;
      right.Run(open + Repeat(Right, presses));
      EXPECT_EQ(right.program.ScaleName.View(), Cycle[(start + presses) % count])
          << "from " << start << ", " << presses << " x Right";
      Rig left;
      left.Run(open + Repeat(Left, presses));
      // The added count keeps the left side of % from going negative: from 0 one press to the left
      // gives (0 - 1 + 5) % 5 = 4, the Blues.
      EXPECT_EQ(left.program.ScaleName.View(), Cycle[(start - presses + count) % count])
          << "from " << start << ", " << presses << " x Left";
      EXPECT_EQ(left.program.KeyTonic.View(), "C ");
    }
  }
}

TEST(KeyMenu, DigitsChooseTheTypesAndTheNeckFollows) {
  struct Case {
    char digit;
    std::string_view notes;
    std::string_view intervals;
  };
  // The intervals are twelve places, one for each semitone from the tonic up. The Blues notes C,
  // Eb, F, Gb, G and Bb lie 0, 3, 5, 6, 7 and 10 semitones up, which puts the marks where the last
  // row has them.
  const Case cases[] = {
      {'1', "Notes:     C D E F G A B", "Intervals: ♦.♦.♦♦.♦.♦.♦"},
      {'2', "Notes:     C D EbF G AbBb", "Intervals: ♦.♦♦.♦.♦♦.♦."},
      {'3', "Notes:     C D EbF G AbB", "Intervals: ♦.♦♦.♦.♦♦..♦"},
      {'4', "Notes:     C D EbF G A B", "Intervals: ♦.♦♦.♦.♦.♦.♦"},
      {'5', "Notes:     C EbF GbG Bb", "Intervals: ♦..♦.♦♦♦..♦."},
  };
  for (const Case& c : cases) {
    Rig rig;
    // The suffix makes the 2 a string; a char added to the bare literal would move a pointer
    // instead.
    rig.Run("2"s + c.digit);
    const std::string_view label = Cycle[static_cast<size_t>(c.digit - '1')];
    EXPECT_EQ(rig.program.ScaleName.View(), label);
    EXPECT_EQ(Heading(rig), "KEY MENU    Key: C  " + std::string(label));
    EXPECT_EQ(MenuText(rig, 4), c.notes);
    EXPECT_EQ(MenuText(rig, 5), c.intervals);
  }
  Rig blues;
  // The Blues scale on A has A, C, D, Eb, E and G, so of the open strings only B shows a dot.
  blues.Run("2a\r5");
  EXPECT_EQ(blues.Text(1, 6, 27), "E   A   D   G   .   E ");
}

// The keys end in the middle of the entry, after the letter and before anything closes it, so the
// screen and the tonic are seen half done.
TEST(KeyMenu, TonicEntryOnThePromptRow) {
  Rig rig;
  EXPECT_EQ(rig.Run("2c"), std::nullopt);
  const ColourScheme& scheme = rig.program.Colours;
  EXPECT_EQ(MenuText(rig, 18), "Tonic = C");
  // One character for now; the blank that fills the cell comes when the entry is closed.
  EXPECT_EQ(rig.program.KeyTonic.View(), "C");
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 18);
  EXPECT_TRUE(SameColours(rig.At(32, 18), scheme.HighlightColours));
  EXPECT_TRUE(SameColours(rig.At(39, 18), scheme.HighlightColours));
  // "Tonic = C" ends at column 40, so the entry field covers the letter and the place of a second
  // character, where the cursor stands.
  EXPECT_TRUE(SameColours(rig.At(40, 18), scheme.AccentColours));
  EXPECT_TRUE(SameColours(rig.At(41, 18), scheme.AccentColours));
  EXPECT_TRUE(SameColours(rig.At(42, 18), scheme.HighlightColours))
      << "the row is cleared after the label";
}

TEST(KeyMenu, TonicEntryGivesANameOfTheSpellingAndShowsItsKey) {
  struct Case {
    std::string_view keys;
    std::string_view tonic;
  };
  // Whatever is typed, the tonic is stored under its name in the spelling in use: e# becomes F, Cb
  // becomes B, and bb becomes A# under sharps. Either case will do, and a 3 after the letter
  // counts as a sharp.
  const Case cases[] = {
      {"2f\r", "F "}, {"2e#", "F "},  {"2c3", "Db"}, {"52c3", "C#"},
      {"2bB", "Bb"},  {"52bb", "A#"}, {"2Cb", "B "}, {"2g ", "G "},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.KeyTonic.View(), c.tonic) << c.keys;
    EXPECT_EQ(Heading(rig), "KEY MENU    Key: " + std::string(c.tonic) + " Major") << c.keys;
    EXPECT_EQ(MenuText(rig, 18), "CHOICE?") << c.keys;
  }
}

TEST(KeyMenu, TabRedrawsTheSameChart) {
  Rig plain;
  plain.Run("2a\r3");
  Rig tab;
  tab.Run("2a\r3\t\t");
  EXPECT_TRUE(SameScreen(plain, tab));
  EXPECT_EQ(tab.program.KeyTonic.View(), "A ");
  EXPECT_EQ(tab.program.ScaleName.View(), "Minor (Harmonic)");
  // Shows that Tab was taken and acted on; the unchanged screen alone would look the same if the
  // menu had ignored it.
  EXPECT_EQ(tab.program.MenuKey, '\t');
}

TEST(KeyMenu, IgnoresKeysOutsideItsSet) {
  Rig plain;
  plain.Run("2");
  Rig rig;
  // Includes X, which ends the program from the main menu, and the digits next to the five that
  // choose a type. None may act here.
  rig.Run("2\r\x1bHZ069X+>-");
  EXPECT_TRUE(SameScreen(plain, rig));
  // All the keys were read, so the same screen does not come from the program having stopped
  // early.
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  EXPECT_EQ(rig.program.MenuKey, ' ') << "no key was taken";
}

// The codes after the zero byte include R, r and Tab, which do something when typed as plain keys.
// If the zero were lost on the way, R would lead back to the main menu and the screens would
// differ.
TEST(KeyMenu, OtherExtendedKeysChangeNothing) {
  // Insert's scan code is the code of "R", Delete's of "S".
  const std::string others = F4 + Delete + "\0R"s + "\0r"s + "\0\0"s + "\0\x85"s + "\0\t"s;
  Rig plain;
  plain.Run("2");
  Rig rig;
  EXPECT_EQ(rig.Run("2" + others), std::nullopt);
  EXPECT_TRUE(SameScreen(plain, rig));
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
}

TEST(KeyMenu, AnExtendedKeyLeavesItsScanCodeApartAndABlankMenuKey) {
  Rig rig;
  rig.Run("2" + Right);
  EXPECT_EQ(rig.program.ScanCode, 77);
  EXPECT_EQ(rig.program.MenuKey, ' ');
  EXPECT_EQ(rig.program.ScaleName.View(), "Minor (Natural)");
}

TEST(KeyMenu, ReturnGoesBackToTheMainMenuAndTheKeyStays) {
  Rig rig;
  // The 5 chooses the Blues here because the Key menu is open; the same digit in the main menu
  // changes the spelling, as in the last case below.
  rig.Run("2d\r5r");
  EXPECT_EQ(MenuText(rig, 7), "MAIN MENU     Chromatic Scale (Flats)");
  EXPECT_EQ(MenuText(rig, 5), "") << "the chromatic view marks no interval";
  EXPECT_EQ(rig.program.KeyTonic.View(), "D ");
  EXPECT_EQ(rig.program.ScaleName.View(), "Blues");
  Rig again;
  again.Run("2d\r5r2");
  EXPECT_EQ(Heading(again), "KEY MENU    Key: D  Blues");
  // The spelling changed in the main menu shows in the key.
  Rig respelled;
  // Up makes the tonic Db under flats. After the change to sharps in the main menu the same pitch
  // must come back as C#, so the stored name is respelled and not merely kept.
  respelled.Run("2" + Up + "R52");
  EXPECT_EQ(Heading(respelled), "KEY MENU    Key: C# Major");
  EXPECT_EQ(MenuText(respelled, 4), "Notes:     C#D#F F#G#A#C");
}

TEST(KeyMenu, SaveAndReturnComesBackWithTheSameKey) {
  Rig plain;
  plain.Run("2e\r4");
  Rig rig;
  // S opens the menu for saving and r leaves it again without a choice, so neither a file nor a
  // print job may come of it.
  EXPECT_EQ(rig.Run("2e\r4sr"), std::nullopt);
  EXPECT_TRUE(SameScreen(plain, rig));
  EXPECT_EQ(rig.program.KeyTonic.View(), "E ");
  EXPECT_EQ(rig.program.ScaleName.View(), "Minor (Melodic)");
  EXPECT_FALSE(rig.dir.Exists("DEFAULT.NAM"));
  EXPECT_EQ(rig.printer.jobs, 0);
}

TEST(KeyMenu, DiskReportOfTheDefaultKey) {
  Rig rig;
  // S and D ask for a report on disk, and Enter alone accepts the file name offered, DEFAULT.NAM.
  // The expected text has line feeds only, so it is converted before the comparison.
  EXPECT_EQ(rig.Run("2SD\r"), std::nullopt);
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM"), WithCrLf(CMajorDiskReport));
  EXPECT_EQ(Heading(rig), "KEY MENU    Key: C  Major") << "the menu is drawn again";
}

TEST(KeyMenu, ReportOfABluesScaleKeepsItsBlankCell) {
  Rig rig;
  rig.Run("25SD\r");
  const std::string report = rig.dir.Read("DEFAULT.NAM");
  // Six notes fill twelve of the fourteen characters, and the seventh cell stays as two blanks.
  // The line ends on both sides of the text searched for make sure that they are counted exactly.
  EXPECT_NE(report.find("\r\nNotes:     C EbF GbG Bb  \r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nIntervals: o..o.ooo..o.\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nKey:       C  Blues\r\n"), std::string::npos) << report;
}

TEST(KeyMenu, PrintedReportCarriesTheIntervals) {
  Rig rig;
  rig.Run("2g\r2SP");
  EXPECT_EQ(rig.printer.jobs, 1);
  const std::string& printed = rig.printer.printed;
  // The printed lines begin with a margin of eight blanks, which the report on disk does not have.
  EXPECT_NE(printed.find("        Notes:     G A BbC D EbF \r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("        Intervals: o.oo.o.oo.o.\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("        Key:       G  Minor (Natural)\r\n"), std::string::npos);
}

// The eight lines of a settings file with this key in it.
std::string SettingsWith(std::string_view tonic, std::string_view scale) {
  // The key goes into the third and fourth lines; the C and Major after them are a separate pair
  // that stays fixed. The tonic is written as given, so a caller who wants a full cell passes "C "
  // with its blank.
  return "E B G D A E \r\nTRUE\r\n" + std::string(tonic) + "\r\n" + std::string(scale) +
         "\r\nC \r\nMajor\r\n\r\n        \r\n";
}

// Ab natural minor in flats on the standard tuning, as the disk layout writes it,
// with line feeds for line ends; the end-to-end road of one run reads it too.
std::string AbMinorDiskReport() {
  return Golden("ab-minor-disk-report.txt");
}
TEST(KeyMenu, TheRoadOfOneRun) {
  Rig rig;
  // One whole session: Ab as the tonic, one step right to natural minor, a report on disk under
  // the offered name, back with R and out with X. It ends with exit code 0, and the settings are
  // on disk by then.
  EXPECT_EQ(rig.Run("2ab" + Right + "SD\rRX"), 0);
  EXPECT_EQ(rig.dir.Read("DEFAULT.NAM"), WithCrLf(AbMinorDiskReport()));
  EXPECT_EQ(rig.dir.Read("KORVU.DAT"), SettingsWith("Ab", "Minor (Natural)"));
}

// A tonic counts only if it fills one whole cell of the table in use. "bB" does occur in the text
// of the flats, across the cells of Bb and B, and must still not be found. From such a tonic Up
// goes to the first name of the table and Down to the last.
TEST(KeyMenuOnAForeignKey, ATonicOfNoNameShowsNoNotesAndLetsTheUserRecover) {
  struct Case {
    const char* what;
    std::string_view tonic;
    bool flats;
    std::string_view heading;
    std::string_view up, down;
  };
  const Case cases[] = {
      {"empty", "", true, "KEY MENU    Key:  Major", "A ", "Ab"},
      {"one letter", "C", true, "KEY MENU    Key: C Major", "A ", "Ab"},
      {"no name", "H#", false, "KEY MENU    Key: H# Major", "A ", "G#"},
      {"lower case", "c ", true, "KEY MENU    Key: c  Major", "A ", "Ab"},
      {"other spelling", "C#", true, "KEY MENU    Key: C# Major", "A ", "Ab"},
      {"astride two cells", "bB", true, "KEY MENU    Key: bB Major", "A ", "Ab"},
  };
  for (const Case& c : cases) {
    // Puts the foreign tonic straight into the state before the first key is read, since typing in
    // the menu cannot produce it.
    const auto change = [&](State& s) {
      s.KeyTonic = c.tonic;
      s.UseFlats = c.flats;
    };
    Rig rig;
    rig.RunWith(change, "2");
    EXPECT_EQ(Heading(rig), c.heading) << c.what;
    EXPECT_EQ(MenuText(rig, 4), "Notes:") << c.what;
    EXPECT_EQ(MenuText(rig, 5), "") << c.what << ": no interval is marked";
    // The odd rows are the open strings and the twelve frets; the even ones between them belong to
    // the frame.
    for (int row = 1; row <= 25; row += 2) {
      EXPECT_EQ(rig.Text(row, 6, 27), ".   .   .   .   .   . ") << c.what << " row " << row;
    }
    Rig up;
    up.RunWith(change, "2" + Up);
    EXPECT_EQ(up.program.KeyTonic.View(), c.up) << c.what;
    Rig down;
    down.RunWith(change, "2" + Down);
    EXPECT_EQ(down.program.KeyTonic.View(), c.down) << c.what;
    Rig typed;
    typed.RunWith(change, "2e\r");
    EXPECT_EQ(MenuText(typed, 4),
              c.flats ? "Notes:     E GbAbA B DbEb" : "Notes:     E F#G#A B C#D#")
        << c.what;
  }
}

TEST(KeyMenuOnAForeignKey, AnUnknownLabelStaysUnderTheArrowsAndGoesWithADigit) {
  // The label must match exactly: small letters or one blank too many already make it unknown.
  for (const std::string_view name : {""sv, "major"sv, "Major "sv, "Lydian"sv}) {
    const auto change = [&](State& s) { s.ScaleName = name; };
    Rig rig;
    // An unknown label has no place in the cycle, so the arrows have nothing to step from and must
    // leave it alone. A digit names its type directly and needs no such place.
    rig.RunWith(change, "2" + Right + Right + Left);
    EXPECT_EQ(rig.program.ScaleName.View(), name);
    EXPECT_EQ(MenuText(rig, 4), "Notes:");
    EXPECT_EQ(MenuText(rig, 5), "");
    Rig digit;
    digit.RunWith(change, "23");
    EXPECT_EQ(digit.program.ScaleName.View(), "Minor (Harmonic)");
    EXPECT_EQ(MenuText(digit, 4), "Notes:     C D EbF G AbB");
  }
}

TEST(KeyMenuFromASettingsFile, OpensOnTheStoredKey) {
  Rig rig;
  // The file says flats, so the F# stored in it is shown as Gb. This differs from a sharp put
  // straight into the state, which keeps its name and finds no notes.
  rig.dir.Write("KORVU.DAT", SettingsWith("F#", "Minor (Melodic)"));
  rig.Run("2");
  EXPECT_EQ(Heading(rig), "KEY MENU    Key: Gb Minor (Melodic)");
  EXPECT_EQ(MenuText(rig, 4), "Notes:     GbAbA B DbEbF");
}

TEST(KeyMenuFromASettingsFile, AForeignLabelStaysOnTheHeadingRow) {
  struct Case {
    std::string name;
    std::string_view heading;
    std::string_view notes;
  };
  // The heading has 44 columns and "KEY MENU    Key: C  " takes 20, so 24 of the 26 letters fit.
  // Control characters are left out, not obeyed: two backspaces carried out after "Ma" would leave
  // only "jor".
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "KEY MENU    Key: C  ABCDEFGHIJKLMNOPQRSTUVWX", "Notes:"},
      {"\vMa\fjor", "KEY MENU    Key: C  Major", "Notes:     C D E F G A B"},
      {"Ma\b\b\ajor", "KEY MENU    Key: C  Major", "Notes:     C D E F G A B"},
  };
  // The reference for the parts of the screen that no label may touch.
  Rig plain;
  plain.Run("2");
  for (const Case& c : cases) {
    Rig rig;
    rig.dir.Write("KORVU.DAT", SettingsWith("C ", c.name));
    rig.Run("2");
    EXPECT_EQ(Heading(rig), c.heading);
    EXPECT_EQ(MenuText(rig, 4), c.notes);
    // The header, the frame and the fret numbers are drawn once; nothing may
    // have written over them.
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(rig.Text(row, 1, 5), plain.Text(row, 1, 5)) << row;
      EXPECT_EQ(rig.Text(row, 28, 31), plain.Text(row, 28, 31)) << row;
    }
    // The separator right below the heading, where a label too long for its row would have run on.
    EXPECT_EQ(rig.Text(8, 32), plain.Text(8, 32));
  }
}

}  // namespace
}  // namespace korvu::test
