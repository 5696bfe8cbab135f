// Every variable's start-up value, before the settings file is read.
#pragma once

#include "state/state.h"

namespace korvu {

// Every variable's start-up value and the box lines.
void SetDefaults(State& s);

}  // namespace korvu
