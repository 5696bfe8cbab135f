#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "platform/curses_terminal.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"

int main() {
  platform::CursesTerminal terminal;
  platform::Console console(terminal);
  platform::TerminalBios bios(console, platform::ColourDisplayWanted(terminal));
  platform::WorkDir dir;
  platform::SpoolerPrinter printer(dir);
  korvu::Program program(console, bios, dir, printer);
  try {
    korvu::RunKorvu(program);
  } catch (const platform::ProgramExit& done) {
    return done.Status;
  } catch (const platform::RunTimeError& error) {
    console.RestoreTextMode();
    std::fprintf(stderr, "korvu: run-time error %d: %s: %s\n", error.Code, error.What,
                 std::strerror(error.Code));
    return error.Code;
  }
}
