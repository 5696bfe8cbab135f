// A free set of notes, built one note at a time.
#pragma once

#include "app/state.h"

namespace korvu {

void NotesMenu(Program& p);

}  // namespace korvu
