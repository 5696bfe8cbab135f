#include "fretboard/note_entry.h"

namespace korvu {

void ReadNoteLetter(Program& /*p*/, NoteName& /*name*/) {}  // not built yet
void ReadAccidental(Program& /*p*/, NoteName& /*name*/) {}  // not built yet
void ReadNoteName(Program& /*p*/, NoteName& /*name*/) {}    // not built yet

}  // namespace korvu
