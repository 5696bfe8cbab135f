/*
 * Works the Tuning menu from the keyboard and checks its rows, colours, string entry, presets,
 * saving and return. A "1" opens the menu from the main menu, a "5" before it switches the chart
 * to sharps, and the keys after it belong to the menu: a string's digit, then a letter, then an
 * accidental or Enter. A new tuning has to agree in the program's own state, in the menu rows and
 * in the fretboard on the left, which has the open strings in screen row 1 and fret 1 in row 3.
 */
#include "fretboard/tuning_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fretboard/report_golden.h"
#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

// Columns 32 to 76 of a menu row: the text, then blanks.
std::string MenuRow(std::string_view text, std::size_t glyphs) {
  // The glyphs argument counts the screen cells the text takes, not its bytes: "CHOICE?" takes 7
  // and gets 38 blanks. It must not exceed 45, since the subtraction is unsigned and would wrap to
  // a huge count.
  return std::string(text) + std::string(45 - glyphs, ' ');
}
std::string MenuRow(std::string_view text) {
  return MenuRow(text, text.size());
}
// 44 line characters and a blank fill the 45 columns. The loop is needed because the character
// takes several bytes in UTF-8, so a string of 44 equal chars cannot hold it.
const std::string Separator = [] {
  std::string line;
  for (int i = 0; i < 44; ++i) line += "─";
  return line + " ";
}();

// Goes from string six to string one, the order of the columns from left to right, so the standard
// tuning reads E A D G B E.
std::string TuningOf(const Rig& rig) {
  std::string names;
  for (int string = 6; string >= 1; --string) names += rig.program.Tuning[string].View();
  return names;
}

TEST(TuningMenu, RowsWithTheStandardTuning) {
  Rig rig;
  rig.Run("1");
  const std::array<std::string, 17> rows = {
      MenuRow("TUNING MENU"),
      Separator,
      MenuRow("1  First String  = E "),
      MenuRow("2  Second String = B "),
      MenuRow("3  Third String  = G "),
      MenuRow("4  Fourth String = D "),
      MenuRow("5  Fifth String  = A "),
      MenuRow("6  Sixth String  = E "),
      MenuRow("7  SET Standard Tuning"),
      MenuRow("8  SET Left-Hand Tuning"),
      MenuRow("S  SAVE Current Fretboard"),
      MenuRow("R  RETURN to Main Menu"),
      Separator,
      MenuRow("CHOICE?"),
      MenuRow(""),
      MenuRow(""),
      MenuRow(""),
  };
  for (int row = 7; row <= 23; ++row) EXPECT_EQ(rig.Text(row, 32, 76), rows[row - 7]) << row;
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  EXPECT_EQ(rig.console.CursorRow(), 20);
  EXPECT_FALSE(rig.console.CursorVisible());
}

TEST(TuningMenu, ColoursOfTheRows) {
  Rig rig;
  rig.Run("1");
  const ColourScheme& c = rig.program.Colours;
  // '\xC4' is the line character in code page 437, the one that Text returns as "─". The cells
  // behind a row's text are listed apart from it because they can differ in colour.
  const ExpectedCell places[] = {
      {"heading", 32, 7, Coloured('T', c.NormalColours)},
      {"heading tail", 60, 7, Coloured(' ', c.NormalColours)},
      {"separator", 32, 8, Coloured('\xC4', c.NormalColours)},
      {"separator tail", 76, 8, Coloured(' ', c.HighlightColours)},
      {"string digit", 32, 9, Coloured('1', c.HighlightColours)},
      {"string label", 35, 9, Coloured('F', c.NormalColours)},
      {"string name", 51, 9, Coloured('E', c.NormalColours)},
      {"string row tail", 53, 14, Coloured(' ', c.HighlightColours)},
      {"action key", 32, 15, Coloured('7', c.HighlightColours)},
      {"action text", 35, 15, Coloured('S', c.NormalColours)},
      // Rows 15 and 16 keep the tail cleared before the key; 17 and 18 clear again.
      {"preset row tail", 60, 16, Coloured(' ', c.HighlightColours)},
      {"save row tail", 60, 17, Coloured(' ', c.NormalColours)},
      {"return row tail", 60, 18, Coloured(' ', c.NormalColours)},
      {"closing separator", 32, 19, Coloured('\xC4', c.NormalColours)},
      {"closing separator tail", 76, 19, Coloured(' ', c.HighlightColours)},
      {"prompt", 32, 20, Coloured('C', c.NormalColours)},
      {"entry block", 41, 20, Coloured(' ', c.AccentColours)},
  };
  ExpectCells(rig, places);
}

TEST(TuningMenu, EntryCellsFollowTheUnalignedPrompts) {
  struct Case {
    char key;
    std::string_view prompt;
  };
  const Case cases[] = {
      {'1', "First String = "},  {'2', "Second String = "}, {'3', "Third String = "},
      {'4', "Fourth String = "}, {'5', "Fifth String = "},  {'6', "Sixth String = "},
  };
  for (const Case& c : cases) {
    Rig rig;
    // The braces make a string of these two characters; in parentheses the '1' would be taken as a
    // count.
    rig.Run(std::string{'1', c.key});
    // The entry follows the prompt's own length: "First String = " has 15 characters and puts it
    // at 47, "Second String = " has 16 and puts it at 48. The menu rows pad their labels to line
    // up instead.
    const int cell = 32 + static_cast<int>(c.prompt.size());
    EXPECT_EQ(rig.Text(20, 32, cell - 1), c.prompt) << c.key;
    EXPECT_EQ(rig.console.CursorColumn(), cell) << c.key;
    EXPECT_EQ(rig.console.CursorRow(), 20);
    EXPECT_TRUE(SameColours(rig.At(32, 20), rig.program.Colours.HighlightColours)) << c.key;
    for (const int column : {cell, cell + 1}) {
      EXPECT_EQ(rig.At(column, 20).Code, ' ');
      EXPECT_TRUE(SameColours(rig.At(column, 20), rig.program.Colours.AccentColours)) << c.key;
    }
  }
}

TEST(TuningMenu, SixthStringDownToD) {
  struct Case {
    std::string_view keys;
    const char* fretOne;  // the leftmost column of fret 1
  };
  for (const Case& c : {Case{"", "Eb"}, Case{"5", "D#"}}) {
    Rig rig;
    // "1" opens the menu, "6" picks the string, "d" gives the letter, and Enter ends the entry
    // without an accidental.
    rig.Run(std::string(c.keys) + "16d\r");
    EXPECT_EQ(TuningOf(rig), "D A D G B E ");
    EXPECT_EQ(rig.Text(3, 6, 7), c.fretOne);
    EXPECT_EQ(rig.Text(1, 6, 7), "D ");  // the open string
    EXPECT_EQ(rig.Text(3, 32, 54), "Tuning:    D A D G B E ");
    EXPECT_EQ(rig.Text(14, 32, 76), MenuRow("6  Sixth String  = D "));
    // The next pass waits on its CHOICE prompt again.
    EXPECT_EQ(rig.Text(20, 32, 76), MenuRow("CHOICE?"));
    EXPECT_EQ(rig.console.CursorColumn(), 41);
  }
}

TEST(TuningMenu, NamesEnteredAreShownInTheCurrentSpelling) {
  struct Case {
    const char* what;
    std::string keys;
    std::string_view name;
    const char* fretOne;  // the rightmost column of fret 1
  };
  // No Enter is typed here, since the accidental completes the entry. "511gb" reads as sharps,
  // Tuning menu, first string, G, flat; Gb is then kept as F#, with G one fret up. Cb lies a
  // semitone below C, so it becomes the natural B, with C on fret 1.
  const Case cases[] = {
      {"a flat while sharps are in use", "511gb", "F#", "G "},
      {"a sharp while flats are in use", "11f#", "Gb", "G "},
      {"Cb", "11cb", "B ", "C "},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.Tuning[1].View(), c.name) << c.what;
    // The label in front of the name is 19 characters long, which puts the name at columns 51 and
    // 52.
    EXPECT_EQ(rig.Text(9, 51, 52), c.name) << c.what;
    EXPECT_EQ(rig.Text(1, 26, 27), c.name) << c.what;
    EXPECT_EQ(rig.Text(3, 26, 27), c.fretOne) << c.what;
  }
}

TEST(TuningMenu, EnterOrEscOnTheLetterKeepsTheString) {
  for (const char key : {Enter, Esc}) {
    Rig rig;
    rig.Run(std::string("13") + key);
    EXPECT_EQ(TuningOf(rig), "E A D G B E ");
    EXPECT_EQ(rig.Text(11, 32, 76), MenuRow("3  Third String  = G "));
    EXPECT_EQ(rig.Text(20, 32, 76), MenuRow("CHOICE?"));
  }
}

TEST(TuningMenu, PresetsLookTheSameInEitherSpelling) {
  for (const std::string_view spelling : {"", "5"}) {
    Rig rig;
    rig.Run(std::string(spelling) + "18");
    // String six comes first here, so this is the standard order reversed, and string two is A.
    // All the names are naturals, which read the same in both tables.
    EXPECT_EQ(TuningOf(rig), "E B G D A E ");
    EXPECT_EQ(rig.Text(1, 6, 27), "E   B   G   D   A   E ");
    EXPECT_EQ(rig.Text(9, 32, 76), MenuRow("1  First String  = E "));
    EXPECT_EQ(rig.Text(10, 32, 76), MenuRow("2  Second String = A "));

    Rig back;
    back.Run(std::string(spelling) + "187");
    Rig fresh;
    fresh.Run(std::string(spelling) + "1");
    EXPECT_EQ(TuningOf(back), "E A D G B E ");
    // The whole screen is compared, so "7" may leave nothing of the left-hand tuning in the menu
    // or on the fretboard.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(back.Text(row), fresh.Text(row)) << row;
  }
}

TEST(TuningMenu, KeysOutsideItsSetAreIgnored) {
  Rig rig;
  rig.Run(std::string("190xX-\t\x1b\r") + Up);
  Rig fresh;
  fresh.Run("1");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Text(row), fresh.Text(row)) << row;
  // The keys were read and dropped, not left waiting. Among them is "X", which ends the run from
  // the main menu but does nothing here.
  EXPECT_EQ(rig.terminal.KeysLeft(), 0u);
}

TEST(TuningMenu, LowerCaseRReturnsAndTheMainMenuRedraws) {
  Rig rig;
  // Enter completes the D and the last "r" leaves the menu; the new tuning has to outlive the
  // return.
  rig.Run("16d\rr");
  EXPECT_EQ(rig.Text(7, 32, 76), MenuRow("MAIN MENU     Chromatic Scale (Flats)"));
  EXPECT_EQ(rig.Text(3, 32, 54), "Tuning:    D A D G B E ");
  EXPECT_EQ(rig.Text(17, 32, 76), MenuRow("CHOICE?"));
}

TEST(TuningMenu, SaveThenRedraw) {
  Rig rig;
  rig.Run("16d\rsd\r");
  const std::string report = rig.dir.Read("DEFAULT.NAM");
  EXPECT_NE(report.find("\r\nTuning:    D A D G B E \r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n     D   A   D   G   B   E \r\n"), std::string::npos);
  // Fret 1 is one semitone above each open string: D gives Eb, A gives Bb, G gives Ab, B gives C
  // and E gives F.
  EXPECT_NE(report.find("\r\n 1   Eb  Bb  Eb  Ab  C   F \r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n           Chromatic Scale (Flats)\r\n"), std::string::npos);
  EXPECT_EQ(report.find("Intervals:"), std::string::npos);
  // Back from the save menu, the Tuning menu draws its next pass before it waits.
  EXPECT_EQ(rig.Text(7, 32, 76), MenuRow("TUNING MENU"));
  EXPECT_EQ(rig.Text(14, 32, 76), MenuRow("6  Sixth String  = D "));
  EXPECT_EQ(rig.Text(20, 32, 76), MenuRow("CHOICE?"));
  EXPECT_EQ(rig.Text(21, 32, 76), MenuRow(""));

  Rig printed;
  printed.Run("1SP");
  EXPECT_EQ(printed.printer.printed, ForPrinter(ChromaticDiskReport, "        "));
}

}  // namespace
}  // namespace korvu::test
