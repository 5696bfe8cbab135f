// The settings file: what survives between runs.
#pragma once

#include "app/state.h"

namespace korvu {

void ReadSettings(Program& p);
void WriteSettings(Program& p);

}  // namespace korvu
