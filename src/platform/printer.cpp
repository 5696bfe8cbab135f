#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr const char* FallbackFile = "PRN";
constexpr long PollNanoseconds = 10'000'000;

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

// A group of its own, so that ending a stuck spooler ends what it started too;
// the file-size signal the program ignores is the spooler's again.
bool PrepareAttributes(posix_spawnattr_t& attributes) {
  if (posix_spawnattr_init(&attributes) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  if (posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
      posix_spawnattr_setsigdefault(&attributes, &defaults) == 0 &&
      posix_spawnattr_setpgroup(&attributes, 0) == 0 &&
      posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                POSIX_SPAWN_SETPGROUP) == 0) {
    return true;
  }
  posix_spawnattr_destroy(&attributes);
  return false;
}

bool ExitedWell(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long MillisecondsSince(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
}

// Past the limit the spooler and all it started are ended, and the job counts as failed.
bool SucceededWithin(pid_t child, std::chrono::milliseconds limit) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  int status = 0;
  for (;;) {
    const pid_t got = ::waitpid(child, &status, WNOHANG);
    if (got == child) return ExitedWell(status);
    if (got < 0 && errno != EINTR) return false;
    if (MillisecondsSince(start) >= limit.count()) break;
    const timespec pause{0, PollNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
  ::kill(-child, SIGKILL);
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

int OpenFallback(WorkDir& dir) {
  const int fd = ::openat(dir.Fd(), FallbackFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) FailWithErrno("cannot open the printer", FallbackFile);
  return fd;
}

void CloseFallback(int fd, bool written) {
  const int error = errno;
  if (::close(fd) == 0 && written) return;
  if (!written) errno = error;
  FailWithErrno("cannot write to the printer", FallbackFile);
}

}  // namespace

SpoolerPrinter::~SpoolerPrinter() {
  Release();
}

void SpoolerPrinter::Prepare() {
  DropPending();
  hasJob_ = false;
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

void SpoolerPrinter::HandOn(std::string_view block) {
  hasJob_ = true;
  if (!prepared_) {
    const int fd = OpenFallback(dir_);
    CloseFallback(fd, WriteAll(fd, block));
  } else if (!WriteAll(jobFd_, block)) {
    FailWithErrno("cannot write to the printer");
  }
}

void SpoolerPrinter::EndReport() {
  HandOnPending();
  if (!hasJob_) return;
  if (prepared_) {
    if (!Spool()) AppendToFallback(jobFd_);
    if (::ftruncate(jobFd_, 0) != 0 || ::lseek(jobFd_, 0, SEEK_SET) != 0) {
      FailWithErrno("cannot write to the printer");
    }
  }
  hasJob_ = false;
}

void SpoolerPrinter::Close() {
  EndReport();
  Release();
}

bool SpoolerPrinter::Spool() {
  if (::lseek(jobFd_, 0, SEEK_SET) != 0) return false;
  char spooler[] = "lp";
  char* const argv[] = {spooler, nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, spooler, &actions_, &attributes_, argv, environ) != 0) return false;
  return SucceededWithin(child, limit_);
}

// The whole job, from the start of the file in memory.
void SpoolerPrinter::AppendToFallback(int from) {
  const int fd = OpenFallback(dir_);
  std::array<char, 4096> chunk{};
  bool written = true;
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, chunk.data(), chunk.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = n == 0;
      break;
    }
    if (!WriteAll(fd, std::string_view(chunk.data(), static_cast<std::size_t>(n)))) {
      written = false;
      break;
    }
    at += n;
  }
  CloseFallback(fd, written);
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
