// A free set of notes, built one note at a time.
#pragma once

#include "screen/program.h"

namespace korvu {

void NotesMenu(Program& p);
// ViewTitle and ViewNotes of the free notes, as the menu shows and saves them.
void SetFreeNotesView(State& s);

}  // namespace korvu
