/*
 * Checks how note names are laid out, found and respelled when a chart switches between flats and
 * sharps. The tests start from SpelledState, which gives a State in the wanted spelling, and then
 * look at the row, at a single name, or at the stored names that ToggleSpelling rewrites. A name
 * takes two characters, a natural being padded with a blank, so the expected positions and lengths
 * move in even steps through a 24-character table.
 */
#include "fretboard/notes.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "support/pitch_model.h"

namespace korvu {
namespace {

using test::SpelledState;

TEST(ChromaticRow, IsASpaceAndThreeCopiesOfTheTableInForce) {
  const State flats = SpelledState(true);
  EXPECT_EQ(flats.ChromaticRow.View(), std::string(" ") + std::string(FlatTableText) +
                                           std::string(FlatTableText) + std::string(FlatTableText));
  const State sharps = SpelledState(false);
  // Positions count from 1: the blank is 1 and the first copy fills 2 to 25, so the second copy
  // starts at 26.
  EXPECT_EQ(sharps.ChromaticRow.Copy(26, 24), SharpTableText);
  EXPECT_EQ(sharps.IntervalMask.View(), "............");
}

TEST(ChromaticRow, RowPositionsAndTheTwoOctaveReach) {
  const State s = SpelledState(true);
  struct Case {
    std::string_view name;
    int position;
  };
  // A name's position is 2 plus twice its place in the table, counted from 0: C comes after A, Bb
  // and B, so its place is 3 and its position 2 + 6 = 8.
  for (const Case& c : {Case{"A ", 2}, Case{"C ", 8}, Case{"Ab", 24}, Case{"Bb", 4}}) {
    EXPECT_EQ(RowPosition(s, c.name), c.position) << c.name;
  }
  // Thirteen semitones above C is D flat, in the second copy of the table.
  EXPECT_EQ(s.ChromaticRow.Copy(8 + 26, 2), "Db");
  // Names of the other spelling and broken names have no place on the row.
  for (std::string_view absent : {"A#", "G#", "", "C", "  ", "H "}) {
    EXPECT_EQ(RowPosition(s, absent), 0) << '"' << absent << '"';
  }
}

TEST(RespellName, GivesTheSamePitchInTheOtherTableAndLeavesNaturals) {
  State s = SpelledState(true);
  struct Case {
    std::string_view sharp, flat;
  };
  for (const Case& c : {Case{"A#", "Bb"}, Case{"C#", "Db"}, Case{"D#", "Eb"}, Case{"F#", "Gb"},
                        Case{"G#", "Ab"}, Case{"C ", "C "}, Case{"E ", "E "}}) {
    NoteName name(c.sharp);
    RespellName(name, s.SharpTable, s.FlatTable);
    EXPECT_EQ(name.View(), c.flat);
    RespellName(name, s.FlatTable, s.SharpTable);
    EXPECT_EQ(name.View(), c.sharp);
  }
  // A name that is not in the table it comes from is left as it stands.
  for (std::string_view odd : {"Bb", "X ", "", "b", "#G"}) {
    NoteName name(odd);
    RespellName(name, s.SharpTable, s.FlatTable);
    EXPECT_EQ(name.View(), odd);
  }
}

TEST(ToggleSpelling, RespellsEveryStoredNameAndComesBackExactly) {
  State s = SpelledState(false);
  s.KeyTonic = "A#";
  s.ChordRoot = "G#";
  s.FreeNotes = "C#F#A ";
  s.Tuning[1] = "D#";
  s.Tuning[6] = "E ";

  ToggleSpelling(s);
  EXPECT_TRUE(s.UseFlats);
  EXPECT_EQ(s.CurrentTable.View(), FlatTableText);
  EXPECT_EQ(s.KeyTonic.View(), "Bb");
  EXPECT_EQ(s.ChordRoot.View(), "Ab");
  EXPECT_EQ(s.FreeNotes.View(), "DbGbA ");
  EXPECT_EQ(s.Tuning[1].View(), "Eb");
  EXPECT_EQ(s.Tuning[6].View(), "E ");

  ToggleSpelling(s);
  EXPECT_FALSE(s.UseFlats);
  EXPECT_EQ(s.CurrentTable.View(), SharpTableText);
  EXPECT_EQ(s.KeyTonic.View(), "A#");
  EXPECT_EQ(s.ChordRoot.View(), "G#");
  EXPECT_EQ(s.FreeNotes.View(), "C#F#A ");
  EXPECT_EQ(s.Tuning[1].View(), "D#");
}

TEST(ToggleSpelling, KeepsTheOrderAndLengthOfFreeNotes) {
  // The two extremes of length: no names at all, and all twelve, which must come out in table
  // order.
  for (std::string_view notes : {std::string_view(""), SharpTableText}) {
    State s = SpelledState(false);
    s.FreeNotes = notes;
    ToggleSpelling(s);
    EXPECT_EQ(s.FreeNotes.Length(), static_cast<int>(notes.size()));
    if (!notes.empty()) {
      EXPECT_EQ(s.FreeNotes.View(), FlatTableText);
    }
  }
}

}  // namespace
}  // namespace korvu
