// The settings file: what survives between runs, read at start-up and
// replaced whole at the exit.
#pragma once

#include "app/settings_fields.h"
#include "platform/files.h"
#include "screen/program.h"

namespace korvu {

// Reads the file of that directory when there is one (otherwise the defaults
// stand) and mends what only a file the program did not write can hold.
void ReadSettings(platform::WorkDir& dir, State& s);
// Replaces the file whole; on a failure the old file stays as it was.
void WriteSettings(Program& p);

}  // namespace korvu
