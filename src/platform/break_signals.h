// Ctrl-C (the break key), Ctrl-\, SIGTERM, SIGHUP and every other signal whose
// default is to end the process end the program at once with status 128 + the
// signal's number, the settings file unwritten and a running spooler ended.
// While the program has the terminal, the handler first gives it back as it was
// found; a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) gives it back too,
// then goes on as it would have. SIGXFSZ is ignored: a write over the file-size
// limit fails instead.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform {

// Installs the handlers. shellModes are the terminal settings found at start-up;
// restore is what the terminal is sent to leave the program's screen (at most
// 255 bytes; both are copied here, as a handler may touch nothing else).
void ArmBreakSignals(const termios& shellModes, std::string_view restore);

// From now on a signal ends the program without touching the terminal.
void DisarmTerminalRestore();

}  // namespace platform
