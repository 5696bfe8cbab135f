// The save menu and the plain-text report of the chart on show.
#pragma once

#include "app/state.h"

namespace korvu {

void SaveMenu(Program& p);

}  // namespace korvu
