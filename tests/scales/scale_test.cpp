/*
 * Runs BuildScale on a State holding a tonic, a scale name and a spelling, and checks the note
 * cells, the semitone mask, the tonic position and the two view strings it fills in. The expected
 * notes come from masks written out here, so the scale data under test is not checked against
 * itself. Some tests build twice on one State to show that nothing of the earlier key survives,
 * and the last ones feed tonics and labels that match nothing.
 */
#include "scales/scale.h"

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

// Sets the spelling, tonic and name before the build, which depends on all three. The tonic must
// be a full two-character cell: "C " is usable, "C" is not.
State Built(std::string_view tonic, std::string_view name, bool useFlats) {
  State s = SpelledState(useFlats);
  s.KeyTonic = tonic;
  s.ScaleName = name;
  BuildScale(s);
  return s;
}

// The scales as a musician reads them off the keyboard: which of the twelve
// semitones above the tonic sound.
struct Model {
  // Must equal a scale label in full; another case or an extra blank makes the build yield no
  // notes.
  std::string_view label;
  // Character i stands for i semitones above the tonic, so X.X.XX.X.X.X marks 0, 2, 4, 5, 7, 9 and
  // 11.
  std::string_view mask;
};
constexpr std::array<Model, 5> Models = {{
    {"Major", "X.X.XX.X.X.X"},
    {"Minor (Natural)", "X.XX.X.XX.X."},
    {"Minor (Harmonic)", "X.XX.X.XX..X"},
    {"Minor (Melodic)", "X.XX.X.X.X.X"},
    {"Blues", "X..X.XXX..X."},
}};

TEST(BuildScale, EveryTypeOnEveryTonicInBothSpellings) {
  for (const bool flats : {true, false}) {
    // The spelling decides only how notes are named; the expected mask and position are the same
    // for both tables.
    const std::string_view table = flats ? FlatTableText : SharpTableText;
    for (int tonic = 0; tonic < 12; ++tonic) {
      const std::string_view tonicName = NameOf(table, tonic);
      for (const Model& model : Models) {
        const State s = Built(tonicName, model.label, flats);
        const std::string where = std::string(tonicName) + " " + std::string(model.label) +
                                  (flats ? " (flats)" : " (sharps)");
        // The 7 is the number of cells in the result. Blues has six notes, so its last cell is two
        // blanks.
        EXPECT_EQ(s.ScaleNotes.View(), NotesOfMask(table, tonic, model.mask, 7)) << where;
        EXPECT_EQ(MaskShown(s), model.mask) << where;
        // Positions go up by two characters a note from A at 2: C, three semitones up, is at 8 and
        // Ab, eleven up, at 24. A tonic that is not found gives 0.
        EXPECT_EQ(s.TonicPosition, 2 + 2 * tonic) << where;
        EXPECT_EQ(s.ViewTitle.View(),
                  "Key:       " + std::string(tonicName) + " " + std::string(model.label))
            << where;
        EXPECT_EQ(s.ViewNotes.View(), s.ScaleNotes.View()) << where;
      }
    }
  }
}

TEST(BuildScale, WorkedExamples) {
  struct Case {
    std::string_view tonic, name;
    bool flats;
    std::string_view notes, mask;
    int tonicPosition;
  };
  // For G# harmonic minor the tonic has index 11 counted from A. Adding 0, 2, 3, 5, 7, 8 and 11
  // gives 11, 13, 14, 16, 18, 19 and 22; less twelve, 13 is A# at 1 and 22 is G at 10.
  const Case cases[] = {
      {"C ", "Major", true, "C D E F G A B ", "X.X.XX.X.X.X", 8},
      {"C ", "Minor (Natural)", true, "C D EbF G AbBb", "X.XX.X.XX.X.", 8},
      {"C ", "Minor (Natural)", false, "C D D#F G G#A#", "X.XX.X.XX.X.", 8},
      {"A ", "Blues", true, "A C D EbE G   ", "X..X.XXX..X.", 2},
      // Every cell after the first from the second copy of the table in the row.
      {"G#", "Minor (Harmonic)", false, "G#A#B C#D#E G ", "X.XX.X.XX..X", 24},
      {"Ab", "Major", true, "AbBbC DbEbF G ", "X.X.XX.X.X.X", 24},
  };
  for (const Case& c : cases) {
    const State s = Built(c.tonic, c.name, c.flats);
    EXPECT_EQ(s.ScaleNotes.View(), c.notes) << c.tonic << c.name;
    EXPECT_EQ(MaskShown(s), c.mask) << c.tonic << c.name;
    EXPECT_EQ(s.TonicPosition, c.tonicPosition) << c.tonic << c.name;
    EXPECT_EQ(s.ViewNotes.View(), c.notes) << c.tonic << c.name;
  }
}

// The title joins the tonic cell, one blank and the name, so a natural shows two blanks before the
// name and a sharp or flat shows one.
TEST(BuildScale, TitleSpacingFollowsTheTonic) {
  EXPECT_EQ(Built("C ", "Major", true).ViewTitle.View(), "Key:       C  Major");
  EXPECT_EQ(Built("F#", "Blues", false).ViewTitle.View(), "Key:       F# Blues");
  EXPECT_EQ(Built("Bb", "Minor (Melodic)", true).ViewTitle.View(), "Key:       Bb Minor (Melodic)");
}

TEST(BuildScale, EachBuildStartsFromAClearMaskAndOverwritesEveryCell) {
  State s = SpelledState(true);
  s.KeyTonic = "D ";
  s.ScaleName = "Major";
  BuildScale(s);
  // D major fills seven cells and D Blues six, so the seventh, Db, must be blanked. The marker
  // four semitones up must go as well, since Blues has none there.
  s.ScaleName = "Blues";
  BuildScale(s);
  EXPECT_EQ(MaskShown(s), "X..X.XXX..X.");
  EXPECT_EQ(s.ScaleNotes.View(), "D F G AbA C   ");
  s.ScaleName = "Minor (Harmonic)";
  BuildScale(s);
  EXPECT_EQ(MaskShown(s), "X.XX.X.XX..X");
  EXPECT_EQ(s.ScaleNotes.View(), "D E F G A BbDb");
}

// What a settings file the program did not write could bring: names of no cell
// of the row, names astride two cells, names of the other spelling, labels that
// differ in case or blanks. None may read outside the row or leave old cells.
TEST(BuildScale, UnusableTonicOrLabelGivesAKeyOfNoNotes) {
  struct Case {
    std::string_view tonic, name;
    bool flats;
  };
  // In the flat table " A" can be found across G and Ab, and "bB" across Bb and B, so a plain text
  // search without a check for cell boundaries would accept them. A usable tonic with an unknown
  // label must also give no notes.
  const Case cases[] = {
      {"H ", "Major", true}, {"c ", "Major", true},   {"", "Major", true},   {"C", "Major", true},
      {" A", "Major", true}, {"bB", "Major", true},   {"A#", "Major", true}, {"Bb", "Blues", false},
      {"C ", "major", true}, {"C ", "Blues ", true},  {"C ", "", true},      {"C ", "Minor", false},
      {"  ", "Major", true}, {"C ", "Lydian", false},
  };
  for (const Case& c : cases) {
    State s = SpelledState(c.flats);
    s.KeyTonic = "E ";
    s.ScaleName = "Major";
    BuildScale(s);  // leaves cells and markers that the next build must not keep
    s.KeyTonic = c.tonic;
    s.ScaleName = c.name;
    BuildScale(s);
    const std::string where = "'" + std::string(c.tonic) + "' '" + std::string(c.name) + "'";
    // Fourteen blanks are the seven cells, all overwritten.
    EXPECT_EQ(s.ScaleNotes.View(), "              ") << where;
    EXPECT_EQ(MaskShown(s), "............") << where;
    EXPECT_EQ(s.ViewNotes.View(), "              ") << where;
    // The title repeats the tonic and name as given, even when they select nothing.
    EXPECT_EQ(s.ViewTitle.View(), "Key:       " + std::string(c.tonic) + " " + std::string(c.name))
        << where;
  }
}

TEST(BuildScale, UnusableTonicHasNoPosition) {
  for (const std::string_view tonic : {"H ", "", "C", " A", "bB", "A#"}) {
    EXPECT_EQ(Built(tonic, "Major", true).TonicPosition, 0) << "'" << tonic << "'";
  }
}

TEST(ScaleTypeIndex, WholeTextsOnly) {
  EXPECT_EQ(TypeIndex(ScaleTypes, "Major"), 0);
  EXPECT_EQ(TypeIndex(ScaleTypes, "Blues"), 4);
  // "Minor" begins three of the labels, so a prefix match would wrongly find one; -1 stands for no
  // match.
  EXPECT_EQ(TypeIndex(ScaleTypes, "Minor"), -1);
  EXPECT_EQ(TypeIndex(ScaleTypes, "Minor (Natural) "), -1);
  EXPECT_EQ(TypeIndex(ScaleTypes, ""), -1);
}

}  // namespace
}  // namespace korvu
