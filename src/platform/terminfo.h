// What the terminal description (terminfo, chosen by TERM) says about the terminal.
#pragma once

#include "platform/pstring.h"
#include "platform/terminal_keys.h"

namespace platform {

struct TerminalDescription {
  bool Known = false;           // TERM names a description terminfo has
  bool CanPlaceCursor = false;  // a "dumb" terminal cannot
  int Colours = 0;              // 0 when it has none
};

// Asked before the terminal is taken over (the video BIOS asks at start-up), so
// an unusable terminal is refused before anything is sent to it.
TerminalDescription DescribeTerminal();

// The bytes that give the terminal back after the program had it: attributes
// off, the cursor shown, the keypad local, the program's screen left. Asked
// once the terminal is set up, so a signal handler can send them as they are.
using RestoreSequence = PString<255>;
void BuildRestoreSequence(RestoreSequence& out);

// Teaches the decoder the key sequences the description lists, once the
// terminal is set up.
void LearnDescribedKeys(KeyDecoder& decoder);

}  // namespace platform
