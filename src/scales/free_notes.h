// The view of a free set of notes, as the Notes menu shows and saves it.
#pragma once

#include "state/state.h"

namespace korvu {

// ViewKind, ViewTitle and ViewNotes from FreeNotes.
void SetFreeNotesView(State& s);

}  // namespace korvu
