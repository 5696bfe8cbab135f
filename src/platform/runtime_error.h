// Ending the program: every way out unwinds to main, which restores the
// terminal and sets the exit status. Library code never calls exit.
#pragma once

#include <array>
#include <string_view>

namespace platform {

// The file, device or terminal type a failure was about, zero-terminated.
using FailureSubject = std::array<char, 256>;
FailureSubject SubjectOf(std::string_view name);

// A failed console, file or device operation: error code 1-255, what failed and
// what it was done to. The report reads "<What> <Subject>: <reason>", where the
// reason is Reason when there is one and the system's description of the code
// otherwise.
struct RunTimeError {
  int Code;
  const char* What;
  FailureSubject Subject{};
  const char* Reason = nullptr;
};

// The exit sequence has run; main leaves with this status.
struct ProgramExit {
  int Status;
};

// Throws RunTimeError for the current errno (1 when errno is 0 or above 255).
[[noreturn]] void FailWithErrno(const char* what, std::string_view subject = {});

// The line of the run-time error report, without its line end.
void FormatRunTimeError(const RunTimeError& error, char* line, std::size_t size);

// The system's description of an error number.
const char* SystemReason(int code);

}  // namespace platform
