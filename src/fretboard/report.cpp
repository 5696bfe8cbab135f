#include "fretboard/report.h"

namespace korvu {

void SaveMenu(Program& /*p*/) {}  // not built yet

}  // namespace korvu
