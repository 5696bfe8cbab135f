#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"

namespace platform {

namespace {
constexpr const char* FallbackFile = "PRN";
}

void SpoolerPrinter::Create(std::string_view /*name*/) {
  used_ = 0;
}

void SpoolerPrinter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (used_ == job_.size()) Flush();
    const std::size_t n = std::min(bytes.size(), job_.size() - used_);
    std::copy_n(bytes.data(), n, job_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += n;
    bytes.remove_prefix(n);
  }
}

void SpoolerPrinter::Flush() {
  if (used_ == 0) return;
  const int fd = ::openat(dir_.Fd(), FallbackFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) FailWithErrno("cannot open the printer");
  std::size_t done = 0;
  while (done < used_) {
    const ssize_t n = ::write(fd, job_.data() + done, used_ - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      FailWithErrno("cannot write to the printer");
    }
    done += static_cast<std::size_t>(n);
  }
  used_ = 0;
  if (::close(fd) != 0) FailWithErrno("cannot write to the printer");
}

void SpoolerPrinter::Close() {
  Flush();
}

}  // namespace platform
