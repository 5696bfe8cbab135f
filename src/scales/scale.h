// The notes, interval mask and titles of a key.
#pragma once

#include "app/state.h"

namespace korvu {

void BuildScale(State& s);

}  // namespace korvu
