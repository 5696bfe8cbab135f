#include "chords/chord_menus.h"

namespace korvu {

void ChordMenu1(Program& /*p*/) {}  // not built yet

}  // namespace korvu
