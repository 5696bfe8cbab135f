// What the terminal description (terminfo, chosen by TERM) says about the terminal.
#pragma once

#include "platform/pstring.h"

namespace platform {

// How many colours the terminal has; 0 when it has none or is unknown. Works
// before the terminal is taken over, as the video BIOS asks at start-up.
int TerminalColours();

// Whether the terminal can move its cursor to any cell (a "dumb" one cannot).
// Asked once the terminal is set up.
bool CanPlaceCursor();

// The bytes that give the terminal back after the program had it: attributes
// off, the cursor shown, the keypad local, the program's screen left. Asked
// once the terminal is set up, so a signal handler can send them as they are.
using RestoreSequence = PString<255>;
void BuildRestoreSequence(RestoreSequence& out);

}  // namespace platform
