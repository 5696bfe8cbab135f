// Typing a note: a letter and an accidental, echoed, normalised and spelled
// the way the tables are.
#pragma once

#include "app/state.h"

namespace korvu {

void ReadNoteLetter(Program& p, NoteName& name);
void ReadAccidental(Program& p, NoteName& name);
void ReadNoteName(Program& p, NoteName& name);

}  // namespace korvu
