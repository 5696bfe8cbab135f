/*
 * Builds chord views in a State and compares the note cells, twelve-place mask and title with
 * literal text. Built makes a fresh view; later BuildChord calls reuse that State, so leftovers
 * would show. Root names fill two columns, hence "C ".
 */
#include "chords/chord.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "fretboard/notes.h"
#include "support/pitch_model.h"

namespace korvu {
namespace {

using test::MaskShown;
using test::SpelledState;

State Built(std::string_view root, std::string_view name, bool useFlats) {
  State s = SpelledState(useFlats);
  s.ChordRoot = root;
  s.ChordName = name;
  BuildChord(s);
  return s;
}

TEST(BuildChord, ReplacesWhatAnEarlierViewLeft) {
  State s = Built("C ", "Dominant 9th", true);
  // The ninth fills all five two-column cells; Major needs three, so the last two must turn blank.
  s.ChordName = "Major";
  BuildChord(s);
  EXPECT_EQ(s.ChordNotes.View(), "C E G     ");
  EXPECT_EQ(MaskShown(s), "X...X..X....");
  s.ChordName = "nothing";
  BuildChord(s);
  EXPECT_EQ(MaskShown(s), "............");
}

TEST(BuildChord, ASpellingSwitchRespellsEveryCellAndKeepsTheMask) {
  State s = Built("Db", "Dominant 9th", true);
  EXPECT_EQ(s.ChordNotes.View(), "DbEbF AbB ");
  const std::string flatMask = MaskShown(s);
  // ChordRoot is not set again, yet the title must change from Db to C#.
  ToggleSpelling(s);
  BuildChromaticRow(s);
  BuildChord(s);
  EXPECT_EQ(s.ChordNotes.View(), "C#D#F G#B ");
  EXPECT_EQ(MaskShown(s), flatMask);
  EXPECT_EQ(s.ViewTitle.View(), "Chord:     C# Dominant 9th");
}

TEST(BuildChord, TheLongestLabelFitsTheTitleWhole) {
  // This label has 24 characters, making a 38-character title.
  const State s = Built("Ab", "Diminished 7th Diminishe", true);
  EXPECT_EQ(s.ViewTitle.View(), "Chord:     Ab Diminished 7th Diminishe");
}

TEST(ChordTypes, LabelsAreFoundByTheirWholeText) {
  EXPECT_EQ(TypeIndex(ChordTypes, "Major"), 0);
  EXPECT_EQ(TypeIndex(ChordTypes, "Dom 7th Flat 5th"), 11);
  // Neither a longer text nor a mere prefix matches; -1 means not found.
  EXPECT_EQ(TypeIndex(ChordTypes, "Major Chord"), -1);
  EXPECT_EQ(TypeIndex(ChordTypes, "Dom 7th"), -1);
}

}  // namespace
}  // namespace korvu
