#include "scales/notes_menu.h"

namespace korvu {

void NotesMenu(Program& /*p*/) {}  // not built yet

}  // namespace korvu
