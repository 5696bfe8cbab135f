// A temporary file that exists only while it is written: a signal that ends
// the program in between removes it before anything else.
#pragma once

namespace platform {

// From now on a signal removes the file; the path is relative to dirFd and
// copied here, as a handler may touch nothing else.
void RemoveOnSignal(int dirFd, const char* path);
// The file is gone or has its final name: a signal leaves it alone.
void KeepOnSignal();
// For the signal handlers: async-signal-safe.
void RemovePendingFile();

}  // namespace platform
