/*
 * Builds the chord's note set, then keeps its notes in ChordNotes.
 */
#include "chords/chord.h"

namespace korvu {

void BuildChord(State& s) {
  s.RootPosition = BuildNoteSet(s, ChordKind);
  s.ChordNotes = s.ViewNotes.View();
}

}  // namespace korvu
