// Choosing a chord: root, twelve types over two menus, semitone steps.
#pragma once

#include "app/state.h"

namespace korvu {

void ChordMenu1(Program& p);

}  // namespace korvu
