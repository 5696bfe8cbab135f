#include "app/preferences.h"

namespace korvu {

void EditCursorChar(Program& /*p*/) {}  // not built yet
void EditIndent(Program& /*p*/) {}      // not built yet

}  // namespace korvu
