// Settings that only a file the program did not write can hold, mended once the
// spelling is known, so that every menu finds names it can place and no stored
// text can move the console's cursor.
#pragma once

#include "state/state.h"

namespace korvu {

// A one-letter note at the end of its line gets back the blank an editor may
// have stripped, and a note name is read in either case. A tuning entry, tonic or root that is no
// note name falls back to its start-up value, and one of the other spelling is respelled; the free
// notes keep their note names, each once; the indentation keeps its leading
// spaces; the labels lose their control characters.
void RepairSettings(State& s);

}  // namespace korvu
