#include "fretboard/tuning_menu.h"

namespace korvu {

void TuningMenu(Program& /*p*/) {}  // not built yet

}  // namespace korvu
