// What a key and a chord are made of: a tonic or root, a type out of a table,
// and the cells read out of the chromatic row at the type's semitones.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/state.h"

namespace korvu {

inline constexpr int MaxTypeCells = 7;  // a scale's; a chord fills at most five

struct NoteSetType {
  std::string_view Label;                   // stored, compared and written to the settings file
  std::string_view MenuText;                // what its menu shows beside its digit
  int CellCount;                            // the cells it fills; the set's further cells are blank
  std::array<int, MaxTypeCells> Semitones;  // above the tonic or root, rising within the octave
  std::array<std::string_view, MaxTypeCells> Degrees;  // each cell as a degree of the tonic or root
  std::array<std::string_view, 4>
      ShortForms;  // lower case, for the command line; unused ones empty
};

// A kind of set as the state holds it: its builder, its tonic or root and its
// type's label, the table the label is looked up in, and the cells and the
// title every set of the kind has.
struct NoteSetKind {
  void (*Build)(State&);  // the kind's own builder, on BuildNoteSet
  NoteName State::*Note;
  PString<24> State::*Label;
  std::span<const NoteSetType> Types;  // in the order the arrow keys cycle through
  int Cells;                           // blank ones included
  ChartView View;                      // what a chart of the kind is
  std::string_view TitleLabel;         // what ViewTitle begins with, 11 characters
};

// Every type fits the kind's cells and names each cell it fills, and every cell
// is read from the first two copies of the table in the row.
constexpr bool TypesFit(std::span<const NoteSetType> types, int cells) {
  for (const NoteSetType& type : types) {
    if (type.CellCount < 1 || type.CellCount > cells) return false;
    for (int i = 0; i < MaxTypeCells; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (type.Degrees[at].empty() != (i >= type.CellCount)) return false;
      if (i < type.CellCount && (type.Semitones[at] < 0 || type.Semitones[at] > 11)) return false;
    }
  }
  return true;
}

// The index of a label in the table (whole text, case-sensitive), or -1.
int TypeIndex(std::span<const NoteSetType> types, std::string_view label);

// The label `step` places (1 or -1) round the kind's table from the one held;
// a label that is none of the table's stays as it is.
void StepType(State& s, const NoteSetKind& kind, int step);

// The set of the note and label the state holds: its cells into ViewNotes,
// IntervalMask, ViewKind and ViewTitle; returns the note's position in ChromaticRow. A
// note that is no name of the current spelling (position 0), or a label not
// in the table, gives a set of blank cells and an unmarked mask.
int BuildNoteSet(State& s, const NoteSetKind& kind);

}  // namespace korvu
