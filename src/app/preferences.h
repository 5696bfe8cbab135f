// The two preferences the main menu does not show: the prompt mark and the
// printed report's indentation.
#pragma once

#include "screen/program.h"

namespace korvu {

void EditCursorChar(Program& p);
void EditIndent(Program& p);

}  // namespace korvu
