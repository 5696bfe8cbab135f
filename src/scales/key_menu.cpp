#include "scales/key_menu.h"

namespace korvu {

void KeyMenu(Program& /*p*/) {}  // not built yet

}  // namespace korvu
