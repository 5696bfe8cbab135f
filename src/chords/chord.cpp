#include "chords/chord.h"

namespace korvu {

void BuildChord(State& /*s*/) {}  // not built yet

}  // namespace korvu
