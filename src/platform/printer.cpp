#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr const char* FallbackFile = "PRN";

// The spooler's output would land on the program's screen.
bool PrepareActions(posix_spawn_file_actions_t& actions, int jobFd) {
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  if (posix_spawn_file_actions_adddup2(&actions, jobFd, STDIN_FILENO) == 0 &&
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
      posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0) {
    return true;
  }
  posix_spawn_file_actions_destroy(&actions);
  return false;
}

bool PrepareAttributes(posix_spawnattr_t& attributes) {
  if (posix_spawnattr_init(&attributes) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  if (posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK) == 0) {
    return true;
  }
  posix_spawnattr_destroy(&attributes);
  return false;
}

bool SucceededAfterWait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SpoolerPrinter::~SpoolerPrinter() {
  Release();
}

void SpoolerPrinter::Create(std::string_view /*name*/) {
  job_.Clear();
  if (prepared_) return;
  jobFd_ = ::memfd_create("korvu-print-job", MFD_CLOEXEC);
  if (jobFd_ < 0) return;
  if (!PrepareActions(actions_, jobFd_)) {
    Release();
    return;
  }
  if (!PrepareAttributes(attributes_)) {
    posix_spawn_file_actions_destroy(&actions_);
    Release();
    return;
  }
  prepared_ = true;
}

void SpoolerPrinter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (job_.Full()) Flush();
    job_.Take(bytes);
  }
}

void SpoolerPrinter::Flush() {
  if (job_.Empty()) return;
  if (!Spool()) AppendToFallback();
  job_.Clear();
}

void SpoolerPrinter::Close() {
  Flush();
  Release();
}

bool SpoolerPrinter::StageJob() {
  return ::ftruncate(jobFd_, 0) == 0 && ::lseek(jobFd_, 0, SEEK_SET) == 0 &&
         WriteAll(jobFd_, job_.View()) && ::lseek(jobFd_, 0, SEEK_SET) == 0;
}

bool SpoolerPrinter::Spool() {
  if (!prepared_ || !StageJob()) return false;
  char spooler[] = "lp";
  char* const argv[] = {spooler, nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, spooler, &actions_, &attributes_, argv, environ) != 0) return false;
  return SucceededAfterWait(child);
}

void SpoolerPrinter::AppendToFallback() {
  const int fd = ::openat(dir_.Fd(), FallbackFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) FailWithErrno("cannot open the printer");
  if (!WriteAll(fd, job_.View())) {
    const int error = errno;
    ::close(fd);
    errno = error;
    FailWithErrno("cannot write to the printer");
  }
  if (::close(fd) != 0) FailWithErrno("cannot write to the printer");
}

void SpoolerPrinter::Release() {
  if (prepared_) {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
    prepared_ = false;
  }
  if (jobFd_ >= 0) ::close(jobFd_);
  jobFd_ = -1;
}

}  // namespace platform
