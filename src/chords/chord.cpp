#include "chords/chord.h"

namespace korvu {

namespace {
constexpr NoteSetKind Chords = {ChordTypes, ChordCells, "Chord:     "};
}  // namespace

int ChordTypeIndex(std::string_view label) {
  return TypeIndex(ChordTypes, label);
}

void BuildChord(State& s) {
  s.RootPosition = BuildNoteSet(s, Chords, s.ChordRoot, s.ChordName.View(), s.ChordNotes);
}

}  // namespace korvu
