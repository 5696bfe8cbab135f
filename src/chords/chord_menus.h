// Choosing a chord: root, twelve types over two menus, semitone steps.
#pragma once

#include "screen/program.h"

namespace korvu {

void ChordMenu1(Program& p);
// The chord types after the first menu's nine, reached from it with "M"; its
// "R" goes back there.
void ChordMenu2(Program& p);

}  // namespace korvu
