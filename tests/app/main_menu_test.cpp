/*
 * Checks the main menu by feeding a string of keys to a fresh rig and then looking at the screen,
 * the colours and the program's state. FirstScreen is the common reference: it is compared whole
 * after a run with no keys and after keys the menu ignores, and by single rows elsewhere. A run
 * whose keys give out before X is pressed has no exit status, while X ends it with status 0.
 */
#include <gtest/gtest.h>

#include <array>

#include "support/rig.h"
#include "support/screen_checks.h"

namespace korvu::test {
namespace {

// The first screen of a run without a settings file.
constexpr std::array<const char*, 25> FirstScreen = {
    R"(     E   A   D   G   B   E     KORVU 1.1 ♫                                      )",
    R"(    ╒══════════════════════╕   ════════════════════════════════════════════     )",
    R"(  1 │F   Bb  Eb  Ab  C   F │   Tuning:    E A D G B E                           )",
    R"(    ├──────────────────────┤   Notes:     A BbB C DbD EbE F GbG Ab              )",
    R"(  2 │Gb  B   E   A   Db  Gb│                                                    )",
    R"(    ├──────────────────────┤   ════════════════════════════════════════════     )",
    R"(  3 │G   C   F   Bb  D   G │   MAIN MENU     Chromatic Scale (Flats)            )",
    R"(    ├──────────────────────┤   ────────────────────────────────────────────     )",
    R"(  4 │Ab  Db  Gb  B   Eb  Ab│   1  TUNING                                        )",
    R"(    ├──────────────────────┤   2  KEY                                           )",
    R"(  5♦│A   D   G   C   E   A │   3  CHORD                                         )",
    R"(    ├──────────────────────┤   4  NOTES                                         )",
    R"(  6 │Bb  Eb  Ab  Db  F   Bb│   5  SHARPS/FLATS                                  )",
    R"(    ├──────────────────────┤   S  SAVE Current Fretboard                        )",
    R"(  7♦│B   E   A   D   Gb  B │   X  EXIT from Program                             )",
    R"(    ├──────────────────────┤   ────────────────────────────────────────────     )",
    R"(  8 │C   F   Bb  Eb  G   C │   CHOICE?                                          )",
    R"(    ├──────────────────────┤                                                    )",
    R"(  9 │Db  Gb  B   E   Ab  Db│                                                    )",
    R"(    ├──────────────────────┤                                                    )",
    R"( 10 │D   G   C   F   A   D │                                                    )",
    R"(    ├──────────────────────┤                                                    )",
    R"( 11 │Eb  Ab  Db  Gb  Bb  Eb│                                                    )",
    R"(    ├──────────────────────┤                                                    )",
    R"( 12♦│E   A   D   G   B   E │                                                    )",
};

// Colour-scheme values: foreground and background.
constexpr platform::Cell Normal{' ', 0, 7};
constexpr platform::Cell Board{' ', 7, 6};
// The console's own colours, found outside the regions and again once the program has left.
constexpr platform::Cell Black{' ', 7, 0};

TEST(MainMenu, FirstScreenWithoutASettingsFile) {
  Rig rig;
  EXPECT_EQ(rig.Run(""), std::nullopt);
  // Screen rows count from 1 and the array from 0.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Text(row), FirstScreen[row - 1]) << row;
  // The cursor stands on the CHOICE prompt's entry block, and is hidden.
  EXPECT_EQ(rig.console.CursorColumn(), 41);
  // Seven items fill rows 9 to 15 and the separator takes 16, which puts the prompt on 17.
  EXPECT_EQ(rig.console.CursorRow(), 17);
  EXPECT_FALSE(rig.console.CursorVisible());
  // Without a settings file the indent is eight spaces.
  EXPECT_EQ(rig.program.IndentText.View(), "        ");
}

TEST(MainMenu, FirstScreenColours) {
  Rig rig;
  rig.Run("");
  // Each place is a column, a row and the expected cell. Glyphs are given as code page 437
  // numbers, so 213, 180 and 196 are the characters drawn as ╒, ┤ and ─ in FirstScreen. The main
  // region ends at column 76, so columns 77 and 80 keep the console's own colours.
  const ExpectedCell places[] = {
      {"fret number", 3, 3, {'1', 7, 6}},
      {"position marker", 4, 11, {4, 7, 6}},
      {"board beside the frame", 4, 4, Board},
      {"column 29", 29, 3, Board},
      {"frame corner", 5, 2, {213, 6, 0}},
      {"frame tee", 28, 4, {180, 6, 0}},
      {"open string", 6, 1, {'E', 14, 6}},
      {"fret row", 10, 3, {'B', 14, 0}},
      {"title", 32, 1, {'K', 0, 7}},
      {"title glyph", 42, 1, {14, 0, 7}},
      {"status label", 32, 3, {'T', 0, 7}},
      {"status value", 43, 3, {'E', 4, 7}},
      {"heading", 32, 7, {'M', 0, 7}},
      {"heading title", 46, 7, {'C', 4, 7}},
      {"key label", 32, 9, {'1', 4, 7}},
      {"item text", 35, 9, {'T', 0, 7}},
      {"item row tail", 60, 9, {' ', 4, 7}},
      {"separator", 32, 8, {196, 0, 7}},
      {"prompt", 32, 17, {'C', 0, 7}},
      {"entry block", 41, 17, {' ', 14, 6}},
      {"gap before the panel", 30, 10, Normal},
      {"column 77", 77, 1, Black},
      {"column 80", 80, 25, Black},
  };
  ExpectCells(rig, places);
}

// The switch has to reach the heading, the status panel and the neck in the same pass, so one row
// of each is read. Bb on the first fret, for example, turns into A#.
TEST(MainMenu, FiveSwitchesTheSpellingAtOnce) {
  Rig rig;
  rig.Run("5");
  EXPECT_EQ(rig.Text(7, 32, 69), "MAIN MENU     Chromatic Scale (Sharps)");
  EXPECT_EQ(rig.Text(4, 32, 66), "Notes:     A A#B C C#D D#E F F#G G#");
  EXPECT_EQ(rig.Text(3, 1, 28), "  1 │F   A#  D#  G#  C   F │");
  EXPECT_FALSE(rig.program.UseFlats);

  // A second press returns to flats, so the heading row is the first screen's again.
  Rig back;
  back.Run("55");
  EXPECT_EQ(back.Text(7), FirstScreen[6]);
}

TEST(MainMenu, IgnoresKeysOutsideItsSet) {
  Rig rig;
  // Up and Right each send a 0 and a scan code, 72 and 77, which read as "H" and "M"; the menu has
  // no item for either.
  rig.Run(std::string("0679zZ-\r\x1b\t") + Up + Right);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.Text(row), FirstScreen[row - 1]) << row;
  EXPECT_TRUE(rig.program.UseFlats);
}

TEST(MainMenu, LowerCaseXLeavesWithStatusZeroAndTheScreenBack) {
  Rig rig;
  // The key is upper-cased before it is looked up, so "x" counts as "X".
  EXPECT_EQ(rig.Run("x"), 0);
  EXPECT_FALSE(rig.terminal.inProgramMode);
  EXPECT_TRUE(rig.console.CursorVisible());
  EXPECT_TRUE(rig.printer.closed);
  // The program's screen is gone: the title row is blank over its full 80 columns.
  EXPECT_EQ(rig.Text(1), std::string(80, ' '));
  EXPECT_TRUE(SameColours(rig.At(40, 12), Black));
}

TEST(MainMenu, AnExtendedKeyReachesTheMenuAsItsScanCode) {
  // The 0 is dropped and the scan code is taken as a key of its own.
  struct Case {
    std::string keys;
    // What MainMenuKey should hold after the run.
    char menuKey;
  };
  // Delete has scan code 83, which is "S", and F4 has 62, which is ">". MainMenuKey keeps ">"
  // although no item answers to it, so it records the key read and not the key acted on. In the
  // last case the "4" replaces what Up left behind.
  for (const Case& c : {Case{Delete, 'S'}, Case{F4, '>'}, Case{"s", 'S'}, Case{Up + "4", '4'}}) {
    Rig rig;
    rig.Run(c.keys);
    EXPECT_EQ(rig.program.MainMenuKey, c.menuKey);
  }
}

TEST(MainMenu, MonochromeDisplayGetsTheMonochromeScheme) {
  // False gives the rig a monochrome display. The places below cover the highlight, normal,
  // accent, board and fret row pairs in turn.
  Rig rig(false);
  rig.Run("");
  EXPECT_TRUE(SameColours(rig.At(32, 9), {'1', 15, 0}));
  EXPECT_TRUE(SameColours(rig.At(35, 9), {'T', 7, 0}));
  EXPECT_TRUE(SameColours(rig.At(41, 17), {' ', 0, 7}));
  EXPECT_TRUE(SameColours(rig.At(3, 3), {'1', 0, 7}));
  EXPECT_TRUE(SameColours(rig.At(10, 3), {'B', 15, 0}));
  // The scheme changes colours alone, so the text matches the colour display's.
  EXPECT_EQ(rig.Text(3), FirstScreen[2]);
}

}  // namespace
}  // namespace korvu::test
