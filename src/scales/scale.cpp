#include "scales/scale.h"

#include "fretboard/notes.h"

namespace korvu {

namespace {

constexpr std::string_view NoCells = "              ";
static_assert(static_cast<int>(NoCells.size()) == 2 * ScaleCells);

// Every cell is read from the first two copies of the table in the row.
static_assert([] {
  for (const ScaleType& type : ScaleTypes) {
    if (type.CellCount < 1 || type.CellCount > ScaleCells) return false;
    for (int i = 0; i < type.CellCount; ++i) {
      if (type.Semitones[i] < 0 || type.Semitones[i] > 11) return false;
    }
  }
  return true;
}());

void FillCells(State& s, const ScaleType& type) {
  for (int i = 1; i <= type.CellCount; ++i) {
    const int semitones = type.Semitones[i - 1];
    const int at = s.TonicPosition + 2 * semitones;
    s.ScaleNotes[2 * i - 1] = s.ChromaticRow[at];
    s.ScaleNotes[2 * i] = s.ChromaticRow[at + 1];
    s.IntervalMask[semitones + 1] = MaskMarker;
  }
}

}  // namespace

int ScaleTypeIndex(std::string_view label) {
  for (int i = 0; i < static_cast<int>(ScaleTypes.size()); ++i) {
    if (ScaleTypes[i].Label == label) return i;
  }
  return -1;
}

void BuildScale(State& s) {
  // A tonic from a settings file the program did not write may be no name of
  // this spelling, or sit astride two cells of the row; it then has no place
  // to count semitones from.
  s.TonicPosition = RowPosition(s, s.KeyTonic.View());
  s.ScaleNotes = NoCells;
  s.IntervalMask.SetLength(12);
  for (int k = 1; k <= 12; ++k) s.IntervalMask[k] = MaskEmpty;
  s.ViewTitle = "Key:       ";
  s.ViewTitle.Append(s.KeyTonic.View());
  s.ViewTitle.Append(' ');
  s.ViewTitle.Append(s.ScaleName.View());
  const int type = ScaleTypeIndex(s.ScaleName.View());
  if (type >= 0 && s.TonicPosition != 0) FillCells(s, ScaleTypes[type]);
  s.ViewNotes = s.ScaleNotes.View();
}

}  // namespace korvu
