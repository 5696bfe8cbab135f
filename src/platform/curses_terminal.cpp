#include "platform/curses_terminal.h"

#include "platform/runtime_error.h"

namespace platform {

// Not built yet: the program cannot run on a terminal until this lands.
void CursesTerminal::EnterProgramMode() {}
void CursesTerminal::LeaveProgramMode() {}
std::uint8_t CursesTerminal::ReadKey(const Frame& /*frame*/) {
  throw RunTimeError{25, "terminal backend not built"};
}
bool CursesTerminal::HasColours() const {
  return false;
}

}  // namespace platform
