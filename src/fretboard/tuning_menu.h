// Retuning the strings one by one or by a preset.
#pragma once

#include "screen/program.h"

namespace korvu {

// Returns on "R"; the neck on show is the chromatic chart the main menu left.
void TuningMenu(Program& p);

}  // namespace korvu
