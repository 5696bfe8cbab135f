// Showing a key on the neck: tonic, scale type, semitone steps.
#pragma once

#include "screen/program.h"

namespace korvu {

// Passes until "R", then back to the main menu.
void KeyMenu(Program& p);

}  // namespace korvu
