// A free set of notes, built one note at a time.
#pragma once

#include "screen/program.h"

namespace korvu {

void NotesMenu(Program& p);

}  // namespace korvu
