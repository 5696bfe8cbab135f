// The save menu, and the dialogue that names the report file.
#pragma once

#include "screen/program.h"

namespace korvu {

// Writes the chart the calling menu's last pass computed to the printer or
// the report file, or returns at once; the caller redraws afterwards. After a
// report file name that could not be used, or a printer file that could not
// take the report, the menu is shown again.
void SaveMenu(Program& p);
// Asks for the report file's name until it is new or may be overwritten,
// then creates the file; the run's later disk reports are appended to it.
// A name that cannot be created, that is there but is no regular file or one
// the user may not write (refused before the question), or that leads to the
// settings file, there or not yet, is refused with its reason: false, no file
// open.
bool ChooseReportFile(Program& p);

}  // namespace korvu
