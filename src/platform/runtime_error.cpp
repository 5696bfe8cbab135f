#include "platform/runtime_error.h"

#include <cerrno>

namespace platform {

void FailWithErrno(const char* what) {
  const int code = errno;
  throw RunTimeError{code >= 1 && code <= 255 ? code : 1, what};
}

}  // namespace platform
