/*
 * Plays key strings against the Notes menu on a simulated console and checks what reaches the
 * screen, the program state and the written files. The tests build a fresh Rig, run a script in
 * which 4 opens the menu from the main menu, and then look at FreeNotes, the view strings or
 * screen cells. A note takes two keys, a letter and then Enter, a blank, # or b, and toggles its
 * two-character cell in the set. The set starts empty in flat spelling, and a 5 in the main menu
 * switches the spelling.
 */
#include "scales/notes_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "fretboard/notes.h"
#include "fretboard/report_golden.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

using namespace std::literals;

// Columns 32 to 80 of rows 7 to 23 of the Notes menu.
constexpr std::array<std::string_view, 17> MenuRows = {
    "NOTES MENU                                       ",
    "────────────────────────────────────────────     ",
    "A-G  ADD/DELETE a Note                           ",
    " -   CLEAR All Notes                             ",
    " S   SAVE Current Fretboard                      ",
    " R   RETURN to Main Menu                         ",
    "────────────────────────────────────────────     ",
    "CHOICE?                                          ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
};

// Columns 6 to 27 of the open-string row and of every fret row.
constexpr std::string_view NoNotesOnTheNeck = ".   .   .   .   .   . ";

// The detour through menu 3 puts another menu's text on the screen first, so an exact match of
// rows 7 to 23 also shows that nothing of it is left behind.
TEST(NotesMenu, ScreenOfAnEmptySetDrawnAfterTheLongestMenu) {
  Rig rig;
  // No value from Run means the program was still waiting for a key when the script ran out; an
  // exit code would mean it had ended.
  EXPECT_EQ(rig.Run("3R4"), std::nullopt);
  for (int row = 7; row <= 23; ++row) EXPECT_EQ(rig.Text(row, 32), MenuRows[row - 7]) << row;
  EXPECT_EQ(MenuText(rig, 3), "Tuning:    E A D G B E");
  EXPECT_EQ(MenuText(rig, 4), "Notes:");
  EXPECT_EQ(MenuText(rig, 5), "") << "free notes have no intervals";
  // The neck uses the odd rows: row 1 holds the open strings and fret n is on row 2n + 1, so row
  // 25 is fret 12.
  for (int row = 1; row <= 25; row += 2) EXPECT_EQ(rig.Text(row, 6, 27), NoNotesOnTheNeck) << row;
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 14);
  EXPECT_FALSE(rig.console.CursorVisible());
  EXPECT_EQ(rig.program.ViewTitle.View(), "Notes:     ");
  EXPECT_EQ(rig.program.ViewNotes.View(), "");
}

TEST(NotesMenu, RowColours) {
  Rig rig;
  rig.Run("4");
  const ColourScheme& scheme = rig.program.Colours;
  // A text comparison cannot tell blanks of different colours apart, so blank cells are probed as
  // well. The separator fills 44 columns, 32 to 75, which makes 76 the first blank after it. Cells
  // hold the raw character code, C4h for the line that Text returns as a Unicode dash.
  const ExpectedCell places[] = {
      {"heading", 32, 7, Coloured('N', scheme.NormalColours)},
      {"heading's tail", 76, 7, Coloured(' ', scheme.NormalColours)},
      {"separator", 32, 8, Coloured('\xC4', scheme.NormalColours)},
      {"separator's tail", 76, 8, Coloured(' ', scheme.HighlightColours)},
      {"key label", 32, 9, Coloured('A', scheme.HighlightColours)},
      {"item text", 37, 9, Coloured('A', scheme.NormalColours)},
      {"item row tail", 76, 9, Coloured(' ', scheme.HighlightColours)},
      {"clear key", 33, 10, Coloured('-', scheme.HighlightColours)},
      {"return key", 33, 12, Coloured('R', scheme.HighlightColours)},
      {"return text", 37, 12, Coloured('R', scheme.NormalColours)},
      {"closing separator", 32, 13, Coloured('\xC4', scheme.NormalColours)},
      {"prompt", 32, 14, Coloured('C', scheme.NormalColours)},
      {"entry block", 41, 14, Coloured(' ', scheme.AccentColours)},
      {"prompt row tail", 42, 14, Coloured(' ', scheme.NormalColours)},
      {"cleared row below", 32, 15, Coloured(' ', scheme.NormalColours)},
  };
  ExpectCells(rig, places);
}

// The script stops between the two keys of a note, so the half-entered note stays on the screen.
// The 22 characters start at column 32, which puts the blank before the letter at 52, the G at 53
// and the waiting cursor at 54.
TEST(NotesMenu, NoteEntryCoversThePrompt) {
  Rig rig;
  EXPECT_EQ(rig.Run("4g"), std::nullopt);
  const ColourScheme& scheme = rig.program.Colours;
  EXPECT_EQ(MenuText(rig, 14), "Note to Add/Delete = G");
  EXPECT_EQ(rig.program.ToggleNote.View(), "G");
  EXPECT_EQ(rig.console.CursorColumn(), 54);
  EXPECT_EQ(rig.console.CursorRow(), 14);
  EXPECT_TRUE(SameColours(rig.At(32, 14), scheme.HighlightColours));
  EXPECT_TRUE(SameColours(rig.At(52, 14), scheme.HighlightColours));
  EXPECT_TRUE(SameColours(rig.At(53, 14), scheme.AccentColours));
  EXPECT_TRUE(SameColours(rig.At(54, 14), scheme.AccentColours));
}

TEST(NotesMenu, ATypedNoteIsAddedWhenAbsentAndRemovedWhenPresent) {
  struct Case {
    std::string keys;
    std::string_view notes;
  };
  // Their scan codes, 71 and 66, are the codes of G and B.
  const std::string home{platform::ExtendedKey, platform::ScanHome};
  // An extended key arrives as two characters, a prefix and the scan code. The menu passes over
  // the prefix and takes the code as a letter, so Home enters G, and F8, at 59 + 7 = 66, supplies
  // the flat sign.
  const std::string f8{platform::ExtendedKey, platform::ScanF1 + 7};
  // New notes go to the end and a removal closes the gap, so C E G less E is C G. A typed name is
  // turned into the current spelling before the lookup: in flats d# is stored as Eb, which eb then
  // removes, and B# becomes C.
  const Case cases[] = {
      {"4c\r", "C "},
      {"4c\re\rg\r", "C E G "},
      {"4c\re\rg\re\r", "C G "},
      {"4c\re\rg\rc\r", "E G "},
      {"4c\re\rg\rg\r", "C E "},
      {"4c\rc\r", ""},
      {"4d#", "Eb"},
      {"4d#eb", ""},
      {"54d#eb", ""},
      {"54eb", "D#"},
      {"4e#f ", ""},
      {"4B#", "C "},
      {"4" + home + "\r", "G "},
      {"4e" + f8, "Eb"},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.FreeNotes.View(), c.notes) << c.keys;
    EXPECT_EQ(rig.program.ViewTitle.View(), "Notes:     " + std::string(c.notes)) << c.keys;
    EXPECT_EQ(rig.program.ViewNotes.View(), c.notes) << c.keys;
    EXPECT_EQ(MenuText(rig, 14), "CHOICE?") << c.keys;
  }
}

// Row 17 is fret 8, where the strings E, B and E are raised to C, G and C, while A, D and G give
// F, Bb and Eb, which are not in the set and stay dots.
TEST(NotesMenu, TheNeckAndPanelShowTheSet) {
  Rig rig;
  rig.Run("4c\re\rg\r");
  EXPECT_EQ(MenuText(rig, 4), "Notes:     C E G");
  EXPECT_EQ(MenuText(rig, 5), "");
  EXPECT_EQ(rig.Text(1, 6, 27), "E   .   .   G   .   E ");
  EXPECT_EQ(rig.Text(3, 6, 27), ".   .   .   .   C   . ");
  EXPECT_EQ(rig.Text(17, 6, 27), "C   .   .   .   G   C ");
}

TEST(NotesMenu, ClearEmptiesTheSetAndEmptyStaysEmpty) {
  // The third script clears twice, so its second minus meets a set that is already empty.
  for (const std::string_view keys : {"4-"sv, "4c\rd\r-"sv, "4c\rd\r--"sv}) {
    Rig rig;
    rig.Run(keys);
    EXPECT_EQ(rig.program.FreeNotes.View(), "") << keys;
    EXPECT_EQ(rig.program.ViewTitle.View(), "Notes:     ") << keys;
    EXPECT_EQ(MenuText(rig, 4), "Notes:") << keys;
    for (int row = 1; row <= 25; row += 2) {
      EXPECT_EQ(rig.Text(row, 6, 27), NoNotesOnTheNeck) << keys << " row " << row;
    }
  }
}

// The twelve notes in the order typed here, in flat spelling.
constexpr std::string_view AllTwelveKeys = "a\rbbb\rc\rdbd\rebe\rf\rgbg\rab";
// Two characters a note, 24 in all, with a blank after each natural. The keys bbb and Enter are
// two entries: b b for Bb, then b and Enter for B.
constexpr std::string_view AllTwelve = "A BbB C DbD EbE F GbG Ab";

TEST(NotesMenu, WithAllTwelvePresentTheNextNoteIsRemoved) {
  Rig full;
  full.Run("4"s + std::string(AllTwelveKeys));
  EXPECT_EQ(full.program.FreeNotes.View(), AllTwelve);
  EXPECT_EQ(full.program.ViewTitle.View(), "Notes:     " + std::string(AllTwelve));
  const std::string_view table = FlatTableText;
  const std::string_view letters = "A B C D E F G ";
  for (size_t i = 0; i < letters.size(); i += 2) {
    // A fresh program is filled for each natural, since one removal would leave the set short of
    // twelve for the next.
    const std::string keys = "4"s + std::string(AllTwelveKeys) + letters[i] + "\r";
    Rig rig;
    rig.Run(keys);
    std::string expected(AllTwelve);
    // The notes were typed in the table's order from A, so an offset in the table is also the
    // offset in the set; C is at 6, after A, Bb and B. The blank in the search matters: a bare B
    // would match Bb at 2 before reaching B at 4.
    expected.erase(table.find(letters.substr(i, 2)), 2);
    EXPECT_EQ(rig.program.FreeNotes.View(), expected) << letters.substr(i, 2);
  }
  // In flats g# becomes Ab, the last cell, so removal at the very end of a full set is covered
  // too.
  Rig sharp;
  sharp.Run("4"s + std::string(AllTwelveKeys) + "g#");
  EXPECT_EQ(sharp.program.FreeNotes.View(), "A BbB C DbD EbE F GbG ");
}

TEST(NotesMenu, ReturnGoesBackToTheMainMenuAndTheSetStays) {
  Rig rig;
  rig.Run("4c\rf#r");
  EXPECT_EQ(MenuText(rig, 7), "MAIN MENU     Chromatic Scale (Flats)");
  EXPECT_EQ(rig.program.FreeNotes.View(), "C Gb");
  Rig again;
  // R leaves for the main menu, 5 switches to sharps there and 4 comes back, so Gb must reappear
  // as F# in the same place.
  again.Run("4c\rf#R54");
  EXPECT_EQ(again.program.FreeNotes.View(), "C F#") << "respelled by the spelling switch";
  EXPECT_EQ(MenuText(again, 4), "Notes:     C F#");
}

TEST(NotesMenu, IgnoresKeysOutsideItsSet) {
  Rig plain;
  plain.Run("4c\r");
  Rig rig;
  // 5 and X act in the main menu but must do nothing here. The zero needs the s suffix, as a plain
  // C string would end before it.
  rig.Run("4c\r\t\x1bHZ15X+>"s + Up + "\0"s);
  EXPECT_TRUE(SameScreen(plain, rig));
  // An empty queue shows that the unwanted keys were read and dropped, not left waiting.
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
  EXPECT_EQ(rig.program.FreeNotes.View(), "C ");
}

TEST(NotesMenu, SaveAndReturnComesBackWithTheSameSet) {
  Rig plain;
  plain.Run("4d\ra\r");
  Rig rig;
  rig.Run("4d\ra\rSR");
  // The whole screen is compared, so the neck and the panel must come back along with the menu.
  EXPECT_TRUE(SameScreen(plain, rig));
  EXPECT_EQ(rig.program.FreeNotes.View(), "D A ");
}

TEST(NotesMenu, ReportHasNoNotesLineAndNoIntervals) {
  Rig rig;
  rig.Run("4c\re\rg\rSD\r");
  const std::string report = rig.dir.Read("DEFAULT.NAM");
  // Only the head of the report is compared. Its lines end in CR LF and keep the blank that
  // follows the last cell, so the expected text spells both out.
  const std::string top =
      "--------------------------------------\r\n"
      "KORVU 1.1\r\n"
      "--------------------------------------\r\n"
      "Tuning:    E A D G B E \r\n"
      "Notes:     C E G \r\n"
      "--------------------------------------\r\n"
      "\r\n"
      "     E   .   .   G   .   E \r\n";
  EXPECT_EQ(report.substr(0, top.size()), top);
  EXPECT_EQ(report.find("Intervals:"), std::string::npos);
  EXPECT_EQ(MenuText(rig, 7), "NOTES MENU");
}

// The settings text is carried by hand from one Rig's directory to the other's. X ends the first
// program with code 0 before the file is read, and the set must stand alone on its line.
TEST(NotesMenu, TheSetIsKeptBetweenRuns) {
  Rig first;
  EXPECT_EQ(first.Run("4c\ra#RX"), 0);
  const std::string settings = first.dir.Read("KORVU.DAT");
  EXPECT_NE(settings.find("\r\nC Bb\r\n"), std::string::npos) << settings;
  Rig next;
  next.dir.Write("KORVU.DAT", settings);
  next.Run("4");
  EXPECT_EQ(next.program.FreeNotes.View(), "C Bb");
  EXPECT_EQ(MenuText(next, 4), "Notes:     C Bb");
}

TEST(NotesMenuOnAForeignSet, AnOddOrForeignSetNeitherFailsNorGrowsPastItsMaximum) {
  struct Case {
    const char* what;
    std::string_view notes;
    std::string keys;
    std::string_view after;
  };
  // The lookup compares spelled cells, not pitches. With flats in force c# becomes Db, which does
  // not match the stored C#, so it is appended. In the second case Ab is not found among the
  // twelve sharp cells, and as the set is full it stays unchanged.
  const Case cases[] = {
      {"other spelling kept until typed", "C#", "4c#", "C#Db"},
      {"a full set of another spelling", "A A#B C C#D D#E F F#G G#", "4ab",
       "A A#B C C#D D#E F F#G G#"},
  };
  for (const Case& c : cases) {
    Rig rig;
    // The set is planted in the state directly, because typed keys would come out in the current
    // spelling.
    rig.RunWith([&](State& s) { s.FreeNotes = c.notes; }, c.keys);
    EXPECT_EQ(rig.program.FreeNotes.View(), c.after) << c.what;
    EXPECT_EQ(MenuText(rig, 14), "CHOICE?") << c.what;
  }
}

}  // namespace
}  // namespace korvu::test
