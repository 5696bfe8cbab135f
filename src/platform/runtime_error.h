// Ending the program: every way out unwinds to main, which restores the
// terminal and sets the exit status. Library code never calls exit.
#pragma once

namespace platform {

// A failed console, file or device operation: error code 1-255 and what failed.
struct RunTimeError {
  int Code;
  const char* What;
};

// The exit sequence has run; main leaves with this status.
struct ProgramExit {
  int Status;
};

// Throws RunTimeError for the current errno (1 when errno is 0 or above 255).
[[noreturn]] void FailWithErrno(const char* what);

}  // namespace platform
