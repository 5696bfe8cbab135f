// Choosing a chord: root, twelve types over two menus, semitone steps.
#pragma once

#include "screen/program.h"

namespace korvu {

// Passes until "R", then back to the main menu.
void ChordMenu1(Program& p);
// One pass; true when its key was "R", which leads back to ChordMenu1.
bool ChordMenu2(Program& p);

}  // namespace korvu
