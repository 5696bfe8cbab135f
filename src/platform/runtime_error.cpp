/*
 * Turns errno into a thrown error that owns a copy of its subject, and such an error into one
 * report line.
 */
#include "platform/runtime_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

FailureSubject SubjectOf(std::string_view name) {
  FailureSubject subject{};
  // At most 255 bytes are copied, so the zeroed array stays terminated.
  std::copy_n(name.data(), std::min(name.size(), subject.size() - 1), subject.begin());
  return subject;
}

void FailWithErrno(const char* what, std::string_view subject) {
  // Saved first, before another call can change errno.
  const int code = errno;
  throw RunTimeError{code >= 1 && code <= 255 ? code : 1, what, SubjectOf(subject)};
}

void FormatRunTimeError(const RunTimeError& error, char* line, std::size_t size) {
  const char* reason = error.Reason != nullptr ? error.Reason : SystemReason(error.Code);
  if (error.Subject[0] == '\0') {
    std::snprintf(line, size, "korvu: run-time error %d: %s: %s", error.Code, error.What, reason);
  } else {
    std::snprintf(line, size, "korvu: run-time error %d: %s %s: %s", error.Code, error.What,
                  error.Subject.data(), reason);
  }
}

const char* SystemReason(int code) {
  // A later strerror call may overwrite this text.
  return std::strerror(code);
}

}  // namespace platform
