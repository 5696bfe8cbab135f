/*
 * Builds the key's view, then copies its notes into ScaleNotes.
 */
#include "scales/scale.h"

namespace korvu {

void BuildScale(State& s) {
  s.TonicPosition = BuildNoteSet(s, KeyKind);
  s.ScaleNotes = s.ViewNotes.View();
}

}  // namespace korvu
