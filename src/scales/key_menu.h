// Showing a key on the neck: tonic, scale type, semitone steps.
#pragma once

#include "screen/program.h"

namespace korvu {

void KeyMenu(Program& p);

}  // namespace korvu
