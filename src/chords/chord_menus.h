// Choosing a chord: root, twelve types over two menus, semitone steps.
#pragma once

#include "screen/program.h"

namespace korvu {

// Passes until "R", then back to the main menu.
void ChordMenu1(Program& p);
// Passes until "R", then back to ChordMenu1.
void ChordMenu2(Program& p);

}  // namespace korvu
