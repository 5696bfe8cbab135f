// Retuning the strings one by one or by a preset.
#pragma once

#include "app/state.h"

namespace korvu {

void TuningMenu(Program& p);

}  // namespace korvu
