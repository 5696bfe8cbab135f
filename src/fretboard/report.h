// The save menu and the plain-text report of the chart on show.
#pragma once

#include "app/state.h"

namespace korvu {

// Writes the chart the calling menu's last pass computed to the printer or
// the report file, or returns at once; the caller redraws afterwards.
void SaveMenu(Program& p);
// Asks for the report file's name until it is new or may be overwritten,
// then creates the file; the run's later disk reports are appended to it.
void ChooseReportFile(Program& p);

}  // namespace korvu
