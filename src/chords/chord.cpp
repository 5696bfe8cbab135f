#include "chords/chord.h"

#include "fretboard/notes.h"

namespace korvu {

namespace {

// Every cell is read from the first two copies of the table in the row; a
// larger interval would need a third.
static_assert([] {
  for (const ChordType& type : ChordTypes) {
    for (int i = 0; i < type.CellCount; ++i) {
      if (type.Semitones[i] < 0 || type.Semitones[i] > 11) return false;
    }
  }
  return true;
}());

void FillCells(State& s, const ChordType& type) {
  for (int i = 1; i <= type.CellCount; ++i) {
    const int semitones = type.Semitones[i - 1];
    const int at = s.RootPosition + 2 * semitones;
    s.ChordNotes[2 * i - 1] = s.ChromaticRow[at];
    s.ChordNotes[2 * i] = s.ChromaticRow[at + 1];
    s.IntervalMask[semitones + 1] = MaskMarker;
  }
}

}  // namespace

int ChordTypeIndex(std::string_view label) {
  for (int i = 0; i < static_cast<int>(ChordTypes.size()); ++i) {
    if (ChordTypes[i].Label == label) return i;
  }
  return -1;
}

void BuildChord(State& s) {
  s.IntervalMask.SetLength(12);
  for (int k = 1; k <= 12; ++k) s.IntervalMask[k] = MaskEmpty;
  // A root from a settings file the program did not write may be no name of
  // this spelling; it then has no place in the row to count semitones from.
  s.RootPosition = RowPosition(s, s.ChordRoot.View());
  s.ChordNotes = "          ";
  const int type = ChordTypeIndex(s.ChordName.View());
  if (type >= 0 && s.RootPosition != 0) FillCells(s, ChordTypes[type]);
  s.ViewTitle = "Chord:     ";
  s.ViewTitle.Append(s.ChordRoot.View());
  s.ViewTitle.Append(' ');
  s.ViewTitle.Append(s.ChordName.View());
  s.ViewNotes = s.ChordNotes.View();
}

}  // namespace korvu
