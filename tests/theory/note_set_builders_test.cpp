// The key and the chord builders in one table: the same checks over both
// kinds, against an independent model of the twelve semitones.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "chords/chord.h"
#include "fretboard/notes.h"
#include "scales/scale.h"
#include "support/pitch_model.h"

namespace korvu {
namespace {

using test::MaskShown;
using test::NameOf;
using test::NotesOfMask;
using test::SpelledState;

// What a kind's builder fills beside the view: the cells and the position it
// keeps for the record.
struct Kind {
  std::string_view Title;  // what its view's title begins with
  void (*Build)(State&);
  NoteName State::*Note;
  PString<24> State::*Label;
  std::string_view (*Cells)(const State&);
  int State::*Position;
  int CellCount;
};

const Kind Key = {"Key:       ",
                  BuildScale,
                  &State::KeyTonic,
                  &State::ScaleName,
                  [](const State& s) { return s.ScaleNotes.View(); },
                  &State::TonicPosition,
                  7};
const Kind Chord = {"Chord:     ",
                    BuildChord,
                    &State::ChordRoot,
                    &State::ChordName,
                    [](const State& s) { return s.ChordNotes.View(); },
                    &State::RootPosition,
                    5};

State Built(const Kind& kind, std::string_view note, std::string_view label, bool useFlats) {
  State s = SpelledState(useFlats);
  s.*kind.Note = note;
  s.*kind.Label = label;
  kind.Build(s);
  return s;
}

std::string Where(const Kind& kind, std::string_view note, std::string_view label, bool flats) {
  return std::string(kind.Title.substr(0, kind.Title.find(':'))) + " '" + std::string(note) +
         "' '" + std::string(label) + "'" + (flats ? " (flats)" : " (sharps)");
}

// The types as a musician reads them off the keyboard: which of the twelve
// semitones above the tonic or root sound.
struct Model {
  const Kind* kind;
  std::string_view label;
  std::string_view mask;
};
const std::array<Model, 17> Models = {{
    {&Key, "Major", "X.X.XX.X.X.X"},
    {&Key, "Minor (Natural)", "X.XX.X.XX.X."},
    {&Key, "Minor (Harmonic)", "X.XX.X.XX..X"},
    {&Key, "Minor (Melodic)", "X.XX.X.X.X.X"},
    {&Key, "Blues", "X..X.XXX..X."},
    {&Chord, "Major", "X...X..X...."},
    {&Chord, "Minor", "X..X...X...."},
    {&Chord, "Dominant 7th", "X...X..X..X."},
    {&Chord, "Minor 7th", "X..X...X..X."},
    {&Chord, "Added 6th", "X...X..X.X.."},
    {&Chord, "Major 7th", "X...X..X...X"},
    {&Chord, "Minor 6th", "X..X...X.X.."},
    {&Chord, "Diminished 7th", "X..X..X..X.."},
    {&Chord, "Augmented", "X...X...X..."},
    {&Chord, "Augmented 7th", "X...X...X.X."},
    {&Chord, "Dominant 9th", "X.X.X..X..X."},
    {&Chord, "Dom 7th Flat 5th", "X...X.X...X."},
}};

TEST(NoteSetBuilders, EveryTypeOnEveryTonicInBothSpellings) {
  for (const bool flats : {true, false}) {
    const std::string_view table = flats ? FlatTableText : SharpTableText;
    for (int tonic = 0; tonic < 12; ++tonic) {
      const std::string_view name = NameOf(table, tonic);
      for (const Model& model : Models) {
        const Kind& kind = *model.kind;
        const State s = Built(kind, name, model.label, flats);
        const std::string where = Where(kind, name, model.label, flats);
        EXPECT_EQ(kind.Cells(s), NotesOfMask(table, tonic, model.mask, kind.CellCount)) << where;
        EXPECT_EQ(MaskShown(s), model.mask) << where;
        EXPECT_EQ(s.*kind.Position, 2 + 2 * tonic) << where;
        EXPECT_EQ(s.ViewTitle.View(),
                  std::string(kind.Title) + std::string(name) + " " + std::string(model.label))
            << where;
        EXPECT_EQ(s.ViewNotes.View(), kind.Cells(s)) << where;
      }
    }
  }
}

TEST(NoteSetBuilders, WorkedExamples) {
  struct Case {
    const Kind* kind;
    std::string_view note, label;
    bool flats;
    std::string_view notes, mask;
    int position;
  };
  const Case cases[] = {
      {&Key, "C ", "Major", true, "C D E F G A B ", "X.X.XX.X.X.X", 8},
      {&Key, "C ", "Minor (Natural)", true, "C D EbF G AbBb", "X.XX.X.XX.X.", 8},
      {&Key, "C ", "Minor (Natural)", false, "C D D#F G G#A#", "X.XX.X.XX.X.", 8},
      {&Key, "A ", "Blues", true, "A C D EbE G   ", "X..X.XXX..X.", 2},
      // Every cell after the first from the second copy of the table in the row.
      {&Key, "G#", "Minor (Harmonic)", false, "G#A#B C#D#E G ", "X.XX.X.XX..X", 24},
      {&Key, "Ab", "Major", true, "AbBbC DbEbF G ", "X.X.XX.X.X.X", 24},
      {&Chord, "C ", "Major", true, "C E G     ", "X...X..X....", 8},
      {&Chord, "C ", "Dominant 9th", true, "C D E G Bb", "X.X.X..X..X.", 8},
      {&Chord, "G#", "Major 7th", false, "G#C D#G   ", "X...X..X...X", 24},
      {&Chord, "A ", "Augmented", false, "A C#F     ", "X...X...X...", 2},
      {&Chord, "A ", "Augmented", true, "A DbF     ", "X...X...X...", 2},
      // Spelled by the row, whatever the note's function.
      {&Chord, "C ", "Minor", false, "C D#G     ", "X..X...X....", 8},
  };
  for (const Case& c : cases) {
    const State s = Built(*c.kind, c.note, c.label, c.flats);
    const std::string where = Where(*c.kind, c.note, c.label, c.flats);
    EXPECT_EQ(c.kind->Cells(s), c.notes) << where;
    EXPECT_EQ(MaskShown(s), c.mask) << where;
    EXPECT_EQ(s.*c.kind->Position, c.position) << where;
    EXPECT_EQ(s.ViewNotes.View(), c.notes) << where;
  }
  const State defaults = Built(Chord, "C ", "Major", true);
  EXPECT_EQ(defaults.ViewTitle.View(), "Chord:     C  Major");
  EXPECT_EQ(defaults.ViewNotes.View(), "C E G     ");
}

// What a settings file the program did not write could bring: names of no cell
// of the row, names astride two cells, names of the other spelling, labels that
// differ in case or blanks. None may read outside the row or leave old cells;
// a tonic or root that is no name of the spelling has no position.
TEST(NoteSetBuilders, UnusableNoteOrLabelGivesASetOfNoNotes) {
  struct Case {
    const Kind* kind;
    std::string_view note, label;
    bool flats;
    bool noPosition;
  };
  const Case cases[] = {
      {&Key, "H ", "Major", true, true},
      {&Key, "c ", "Major", true, false},
      {&Key, "", "Major", true, true},
      {&Key, "C", "Major", true, true},
      {&Key, " A", "Major", true, true},
      {&Key, "bB", "Major", true, true},
      {&Key, "A#", "Major", true, true},
      {&Key, "Bb", "Blues", false, false},
      {&Key, "C ", "major", true, false},
      {&Key, "C ", "Blues ", true, false},
      {&Key, "C ", "", true, false},
      {&Key, "C ", "Minor", false, false},
      {&Key, "  ", "Major", true, false},
      {&Key, "C ", "Lydian", false, false},
      {&Chord, "C ", "major", true, false},
      {&Chord, "C ", "Major ", true, false},
      {&Chord, "C ", " Major", true, false},
      {&Chord, "C ", "MAJOR", true, false},
      {&Chord, "C ", "", true, false},
      {&Chord, "C ", "Dominant 7TH", true, false},
      {&Chord, "C ", "Dom 7th Flat 5th!", true, false},
      {&Chord, "", "Dominant 9th", true, true},
      {&Chord, "C", "Dominant 9th", true, true},
      {&Chord, "C#", "Dominant 9th", true, true},
      {&Chord, "Db", "Dominant 9th", false, true},
      {&Chord, "H ", "Dominant 9th", true, true},
      {&Chord, "  ", "Dominant 9th", true, true},
      {&Chord, " B", "Dominant 9th", true, true},
      {&Chord, "bB", "Dominant 9th", true, true},
      {&Chord, "c ", "Dominant 9th", false, true},
  };
  for (const Case& c : cases) {
    const Kind& kind = *c.kind;
    State s = Built(kind, "E ", "Major", c.flats);  // cells and markers the next build must clear
    s.*kind.Note = c.note;
    s.*kind.Label = c.label;
    kind.Build(s);
    const std::string where = Where(kind, c.note, c.label, c.flats);
    const std::string blank(2 * static_cast<std::size_t>(kind.CellCount), ' ');
    EXPECT_EQ(kind.Cells(s), blank) << where;
    EXPECT_EQ(MaskShown(s), "............") << where;
    EXPECT_EQ(s.ViewNotes.View(), blank) << where;
    EXPECT_EQ(s.ViewTitle.View(),
              std::string(kind.Title) + std::string(c.note) + " " + std::string(c.label))
        << where;
    if (c.noPosition) {
      EXPECT_EQ(s.*kind.Position, 0) << where;
    }
  }
}

}  // namespace
}  // namespace korvu
