// The spooler the program waits for: a signal that ends the program ends the
// spooler first, so that no print job outlives the run.
#pragma once

#include <sys/types.h>

namespace platform {

// From now on a signal ends the child; the pid is kept where a handler can
// reach it.
void EndChildOnSignal(pid_t child);
// The child has ended and was waited for: a signal leaves its pid alone.
void ForgetChild();
// Ends the child and the process group it was started in: a child that left
// its group is ended all the same. Async-signal-safe.
void EndChild(pid_t child);
// For the signal handlers: ends the child given to EndChildOnSignal, if any.
void EndRunningChild();

}  // namespace platform
