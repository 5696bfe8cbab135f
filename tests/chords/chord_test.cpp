/*
 * Checks that BuildChord turns a root, a chord label and a spelling into a note list, a
 * twelve-place mask, a root position and a title. Every BuildChord test gets its State from Built,
 * and two of them then change that State and build again. Expected values come from a table of
 * masks or from literals. An unknown label or root must still give a title, but blank notes and an
 * empty mask.
 */
#include "chords/chord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "fretboard/notes.h"
#include "support/pitch_model.h"

namespace korvu {
namespace {

using test::MaskShown;
using test::NameOf;
using test::NotesOfMask;
using test::SpelledState;

State Built(std::string_view root, std::string_view name, bool useFlats) {
  State s = SpelledState(useFlats);
  s.ChordRoot = root;
  s.ChordName = name;
  BuildChord(s);
  return s;
}

// The chord types as a musician reads them off the keyboard: which of the
// twelve semitones above the root sound.
struct Model {
  std::string_view label;
  // Place i stands for i semitones above the root, so X...X..X.... sounds at 0, 4 and 7. No mask
  // here has more than five X, and the note list has five two-character cells.
  std::string_view mask;
};
constexpr std::array<Model, 12> Models = {{
    {"Major", "X...X..X...."},
    {"Minor", "X..X...X...."},
    {"Dominant 7th", "X...X..X..X."},
    {"Minor 7th", "X..X...X..X."},
    {"Added 6th", "X...X..X.X.."},
    {"Major 7th", "X...X..X...X"},
    {"Minor 6th", "X..X...X.X.."},
    {"Diminished 7th", "X..X..X..X.."},
    {"Augmented", "X...X...X..."},
    {"Augmented 7th", "X...X...X.X."},
    {"Dominant 9th", "X.X.X..X..X."},
    {"Dom 7th Flat 5th", "X...X.X...X."},
}};

TEST(BuildChord, EveryTypeOnEveryRootInBothSpellings) {
  for (const bool flats : {true, false}) {
    const std::string_view table = flats ? FlatTableText : SharpTableText;
    for (int root = 0; root < 12; ++root) {
      const std::string_view rootName = NameOf(table, root);
      for (const Model& model : Models) {
        const State s = Built(rootName, model.label, flats);
        const std::string where = std::string(rootName) + " " + std::string(model.label) +
                                  (flats ? " (flats)" : " (sharps)");
        EXPECT_EQ(s.ChordNotes.View(), NotesOfMask(table, root, model.mask, 5)) << where;
        EXPECT_EQ(MaskShown(s), model.mask) << where;
        // Each name is two characters wide and the first root sits at 2, so C, index 3, gives 2 +
        // 6 = 8 and G#, index 11, gives 24.
        EXPECT_EQ(s.RootPosition, 2 + 2 * root) << where;
        EXPECT_EQ(s.ViewTitle.View(),
                  "Chord:     " + std::string(rootName) + " " + std::string(model.label))
            << where;
        EXPECT_EQ(s.ViewNotes.View(), s.ChordNotes.View()) << where;
      }
    }
  }
}

TEST(BuildChord, NamedChords) {
  struct Case {
    std::string_view root, name;
    bool flats;
    std::string_view notes, mask;
    int rootPosition;
  };
  const Case cases[] = {
      {"C ", "Major", true, "C E G     ", "X...X..X....", 8},
      {"C ", "Dominant 9th", true, "C D E G Bb", "X.X.X..X..X.", 8},
      {"G#", "Major 7th", false, "G#C D#G   ", "X...X..X...X", 24},
      {"A ", "Augmented", false, "A C#F     ", "X...X...X...", 2},
      {"A ", "Augmented", true, "A DbF     ", "X...X...X...", 2},
      // Spelled by the row, whatever the note's function.
      {"C ", "Minor", false, "C D#G     ", "X..X...X....", 8},
  };
  for (const Case& c : cases) {
    const State s = Built(c.root, c.name, c.flats);
    EXPECT_EQ(s.ChordNotes.View(), c.notes) << c.root << c.name;
    EXPECT_EQ(MaskShown(s), c.mask) << c.root << c.name;
    EXPECT_EQ(s.RootPosition, c.rootPosition) << c.root << c.name;
  }
  const State defaults = Built("C ", "Major", true);
  EXPECT_EQ(defaults.ViewTitle.View(), "Chord:     C  Major");
  EXPECT_EQ(defaults.ViewNotes.View(), "C E G     ");
}

TEST(BuildChord, UnrecognisedLabelsGiveAnEmptyChordUnderTheirOwnName) {
  // Near misses in case, blanks and length must fail, because a label matches as a whole. The root
  // is valid, so the empty mask comes from the label alone.
  for (std::string_view name :
       {"major", "Major ", " Major", "MAJOR", "", "Dominant 7TH", "Dom 7th Flat 5th!"}) {
    const State s = Built("C ", name, true);
    EXPECT_EQ(s.ChordNotes.View(), "          ") << '"' << name << '"';
    EXPECT_EQ(MaskShown(s), "............") << '"' << name << '"';
    EXPECT_EQ(s.ViewNotes.View(), "          ") << '"' << name << '"';
    EXPECT_EQ(s.ViewTitle.View(), "Chord:     C  " + std::string(name));
  }
}

TEST(BuildChord, RootsThatAreNoNameOfTheSpellingGiveAnEmptyChord) {
  struct Case {
    std::string_view root;
    bool flats;
  };
  // With two-character names laid end to end, as in "A BbB ", both " B" and "bB" occur, but they
  // start in the middle of a name and must not match. "C" lacks its blank, and C# and Db are each
  // asked for in the other spelling.
  const Case cases[] = {
      {"", true},   {"C", true},  {"C#", true}, {"Db", false}, {"H ", true},
      {"  ", true}, {" B", true}, {"bB", true}, {"c ", false},
  };
  for (const Case& c : cases) {
    const State s = Built(c.root, "Dominant 9th", c.flats);
    EXPECT_EQ(s.ChordNotes.View(), "          ") << '"' << c.root << '"';
    EXPECT_EQ(MaskShown(s), "............") << '"' << c.root << '"';
    EXPECT_EQ(s.RootPosition, 0) << '"' << c.root << '"';
    EXPECT_EQ(s.ViewTitle.View(), "Chord:     " + std::string(c.root) + " Dominant 9th");
  }
}

TEST(BuildChord, ReplacesWhatAnEarlierViewLeft) {
  State s = Built("C ", "Dominant 9th", true);
  // Dominant 9th filled five cells and Major needs three, so the last two must be blanked or G and
  // Bb would stay behind.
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
  // The test does not set the root again: the title below shows C#, so these calls carry Db over
  // to the new spelling. The mask counts semitones from the root, so new names leave it alone.
  ToggleSpelling(s);
  BuildChromaticRow(s);
  BuildChord(s);
  EXPECT_EQ(s.ChordNotes.View(), "C#D#F G#B ");
  EXPECT_EQ(MaskShown(s), flatMask);
  EXPECT_EQ(s.ViewTitle.View(), "Chord:     C# Dominant 9th");
}

TEST(BuildChord, TheLongestLabelFitsTheTitleWhole) {
  // A 24-character label makes a title of 11 + 2 + 1 + 24 = 38 characters, none of which may be
  // cut off.
  const State s = Built("Ab", "Diminished 7th Diminishe", true);
  EXPECT_EQ(s.ViewTitle.View(), "Chord:     Ab Diminished 7th Diminishe");
}

TEST(ChordTypes, LabelsAreFoundByTheirWholeText) {
  EXPECT_EQ(TypeIndex(ChordTypes, "Major"), 0);
  EXPECT_EQ(TypeIndex(ChordTypes, "Dom 7th Flat 5th"), 11);
  // "Major Chord" extends a listed label and "Dom 7th" is the beginning of one; a prefix match in
  // either direction would return an index instead of -1.
  EXPECT_EQ(TypeIndex(ChordTypes, "Major Chord"), -1);
  EXPECT_EQ(TypeIndex(ChordTypes, "Dom 7th"), -1);
}

}  // namespace
}  // namespace korvu
