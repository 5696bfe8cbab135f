#include "app/settings.h"

namespace korvu {

void ReadSettings(Program& /*p*/) {}   // not built yet
void WriteSettings(Program& /*p*/) {}  // not built yet

}  // namespace korvu
