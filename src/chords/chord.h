// The notes, interval mask and titles of a chord.
#pragma once

#include "app/state.h"

namespace korvu {

void BuildChord(State& s);

}  // namespace korvu
