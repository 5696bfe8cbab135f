// Showing a key on the neck: tonic, scale type, semitone steps.
#pragma once

#include "app/state.h"

namespace korvu {

void KeyMenu(Program& p);

}  // namespace korvu
