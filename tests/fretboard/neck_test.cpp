/*
 * Checks how a note list and a tuning become the rows of text that show a six-string neck.
 * Chromatic prepares a State with every pitch marked; a test then narrows the marks or changes the
 * tuning and rebuilds. MarkNotes changes MarkedRow, which BuildFretRows reads, so marking comes
 * before building, while BuildOpenRow is handed its list directly.
 */
#include "fretboard/neck.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "fretboard/notes.h"

namespace korvu {
namespace {

State Chromatic(bool useFlats) {
  State s;
  SetDefaults(s);
  SetStandardTuning(s);
  // SpellingTable follows this flag, so it is set first; the chromatic row must likewise be built
  // before it is copied into MarkedRow.
  s.UseFlats = useFlats;
  s.CurrentTable = SpellingTable(s);
  BuildChromaticRow(s);
  s.MarkedRow = s.ChromaticRow;
  BuildFretRows(s);
  BuildOpenRow(s, s.CurrentTable);
  return s;
}

TEST(Neck, StandardTuningInSharps) {
  const State s = Chromatic(false);
  EXPECT_EQ(s.OpenRow.View(), "E   A   D   G   B   E ");
  EXPECT_EQ(s.FretRow[1].View(), "F   A#  D#  G#  C   F ");
  EXPECT_EQ(s.FretRow[5].View(), "A   D   G   C   E   A ");
  EXPECT_EQ(s.FretRow[12].View(), s.OpenRow.View());
  // Six two-character names with two blanks between neighbours make 6 * 2 + 5 * 2 = 22.
  for (int fret = 1; fret <= 12; ++fret) EXPECT_EQ(s.FretRow[fret].Length(), 22);
}

TEST(Neck, CMajorMarksOnlyItsNotes) {
  State s = Chromatic(true);
  const std::string_view cMajor = "C D E F G A B ";
  MarkNotes(s, cMajor);
  BuildFretRows(s);
  BuildOpenRow(s, cMajor);
  EXPECT_EQ(s.FretRow[1].View(), "F   .   .   .   C   F ");
  EXPECT_EQ(s.FretRow[2].View(), ".   B   E   A   .   . ");
  EXPECT_EQ(s.FretRow[11].View(), ".   .   .   .   .   . ");
  EXPECT_EQ(s.OpenRow.View(), "E   A   D   G   B   E ");
  // Each name of the list marks its pitch in all three copies of the row.
  EXPECT_EQ(s.MarkedRow.Copy(8, 2), "C ");
  // C sits at 8 and one copy is 12 * 2 = 24 characters long, which gives 32 and 56. Position 10 is
  // Db, which the list lacks.
  EXPECT_EQ(s.MarkedRow.Copy(32, 2), "C ");
  EXPECT_EQ(s.MarkedRow.Copy(56, 2), "C ");
  EXPECT_EQ(s.MarkedRow.Copy(10, 2), ". ");
}

TEST(Neck, ListsThatMarkNothing) {
  struct Case {
    const char* what;
    std::string_view list;
  };
  for (const Case& c : {Case{"empty", ""}, Case{"other spelling", "C#D#F#"},
                        Case{"blank cells", "      "}, Case{"odd last character", "C"}}) {
    State s = Chromatic(true);
    MarkNotes(s, c.list);
    BuildFretRows(s);
    for (int fret = 1; fret <= 12; ++fret) {
      EXPECT_EQ(s.FretRow[fret].View(), ".   .   .   .   .   . ") << c.what << " fret " << fret;
    }
  }
  State s = Chromatic(true);
  BuildOpenRow(s, "");
  EXPECT_EQ(s.OpenRow.View(), ".   .   .   .   .   . ");
}

TEST(Neck, LeftHandTuningMirrorsTheNeck) {
  State s = Chromatic(true);
  SetLeftHandTuning(s);
  BuildFretRows(s);
  BuildOpenRow(s, s.CurrentTable);
  EXPECT_EQ(s.OpenRow.View(), "E   B   G   D   A   E ");
  EXPECT_EQ(s.FretRow[1].View(), "F   C   Ab  Eb  Bb  F ");
  SetStandardTuning(s);
  // The marks do not depend on the tuning, so a rebuild without a new MarkNotes is enough.
  BuildFretRows(s);
  EXPECT_EQ(s.FretRow[1].View(), "F   Bb  Eb  Ab  C   F ");
}

TEST(Neck, RowsDependOnlyOnTheirInputs) {
  State s = Chromatic(true);
  const NeckRow before = s.FretRow[3];
  // Other text in the row first shows that building replaces it rather than adding to it.
  s.FretRow[3] = "garbage";
  BuildFretRows(s);
  BuildFretRows(s);
  EXPECT_EQ(s.FretRow[3].View(), before.View());
  BuildOpenRow(s, s.CurrentTable);
  BuildOpenRow(s, s.CurrentTable);
  EXPECT_EQ(s.OpenRow.View(), "E   A   D   G   B   E ");
}

TEST(Neck, AStringWhoseNameIsNotOfTheSpellingShowsNoNotes) {
  State s = Chromatic(true);
  // Tuning[6] is the leftmost string and Tuning[5] the next, so only the first two columns lose
  // their notes.
  s.Tuning[6] = "G#";  // a sharp name while flats are in force
  s.Tuning[5] = "";
  BuildFretRows(s);
  BuildOpenRow(s, s.CurrentTable);
  EXPECT_EQ(s.FretRow[1].View(), ".   .   Eb  Ab  C   F ");
  EXPECT_EQ(s.OpenRow.View(), ".   .   D   G   B   E ");
}

}  // namespace
}  // namespace korvu
