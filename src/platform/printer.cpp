#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/running_child.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr const char* FallbackFile = Printer::FileName;
constexpr const char* NotAFile = "Not a regular file";
constexpr long PollNanoseconds = 10'000'000;
// How long an ended spooler may take to be gone before it is left to the system.
constexpr long GoneMilliseconds = 1000;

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

struct ChildEnd {
  bool Ended;
  bool Well;
};

// The child's end, when it comes within the limit.
ChildEnd WaitWithin(pid_t child, long limitMilliseconds) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    int status = 0;
    const pid_t got = ::waitpid(child, &status, WNOHANG);
    if (got == child) return {true, ExitedWell(status)};
    if (got < 0 && errno != EINTR) return {true, false};  // nothing left to wait for
    if (MillisecondsSince(start) >= limitMilliseconds) return {false, false};
    const timespec pause{0, PollNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
}

// Past the limit the spooler and all it started are ended, and the job counts
// as failed; a spooler that will not be gone even then is left to the system
// rather than waited for.
bool SucceededWithin(pid_t child, std::chrono::milliseconds limit) {
  const ChildEnd end = WaitWithin(child, limit.count());
  if (!end.Ended) {
    EndChild(child);
    WaitWithin(child, GoneMilliseconds);
  }
  ForgetChild();
  return end.Well;
}

// A signal between the start and the record would leave the spooler running.
bool StartSpooler(pid_t& child, const posix_spawn_file_actions_t& actions,
                  const posix_spawnattr_t& attributes) {
  char spooler[] = "lp";
  char* const argv[] = {spooler, nullptr};
  sigset_t all;
  sigfillset(&all);
  sigset_t before;
  ::sigprocmask(SIG_BLOCK, &all, &before);
  const bool started = posix_spawnp(&child, spooler, &actions, &attributes, argv, environ) == 0;
  if (started) EndChildOnSignal(child);
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  return started;
}

bool WritableKind(mode_t mode) {
  return S_ISREG(mode) || S_ISCHR(mode);
}

// A FIFO without a reader, or a socket, cannot even be opened.
const char* RefusalOfOpen(WorkDir& dir, int error) {
  struct stat entry {};
  if (error == ENXIO && ::fstatat(dir.Fd(), FallbackFile, &entry, 0) == 0 &&
      !WritableKind(entry.st_mode)) {
    return NotAFile;
  }
  return SystemReason(error);
}

// Opened without blocking, as a FIFO would hold the program for good; only a
// regular file or a character device (a printer port) is written, and that
// as any file. The settings file, under whatever name, is never written: the
// exit would replace the report, or the report the settings. -1 with the
// refusal when it cannot be.
int OpenFallback(WorkDir& dir, const PathName& settingsFile, const char*& refusal) {
  if (SameFile(dir, FallbackFile, settingsFile.data())) {
    refusal = HoldsTheSettings;
    return -1;
  }
  const int fd = ::openat(dir.Fd(), FallbackFile,
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    refusal = RefusalOfOpen(dir, errno);
    return -1;
  }
  struct stat entry {};
  if (::fstat(fd, &entry) != 0 || ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
    refusal = SystemReason(errno);
  } else if (!WritableKind(entry.st_mode)) {
    refusal = NotAFile;
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

// written false: errno holds the failed write's error.
void CloseFallback(int fd, bool written, const char*& refusal) {
  const int error = errno;
  if (::close(fd) == 0 && written) return;
  refusal = SystemReason(written ? errno : error);
}

}  // namespace

SpoolerPrinter::~SpoolerPrinter() {
  Release();
}

void SpoolerPrinter::Prepare(std::string_view settingsFile) {
  settingsFile_ = ToPathName(settingsFile);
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

// Without a file in memory each block goes to "PRN" as it comes; once "PRN"
// has refused one, the rest of the report is dropped with it.
void SpoolerPrinter::HandOn(std::string_view block) {
  if (!hasJob_) outcome_ = {};
  hasJob_ = true;
  if (prepared_) {
    if (!WriteAll(jobFd_, block)) FailWithErrno("cannot write to the printer");
    return;
  }
  outcome_.InFile = true;
  if (outcome_.Refusal != nullptr) return;
  const int fd = OpenFallback(dir_, settingsFile_, outcome_.Refusal);
  if (fd >= 0) CloseFallback(fd, WriteAll(fd, block), outcome_.Refusal);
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
  pid_t child = 0;
  if (!StartSpooler(child, actions_, attributes_)) return false;
  return SucceededWithin(child, limit_);
}

// The whole job, from the start of the file in memory.
void SpoolerPrinter::AppendToFallback(int from) {
  outcome_.InFile = true;
  const int fd = OpenFallback(dir_, settingsFile_, outcome_.Refusal);
  if (fd < 0) return;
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
  CloseFallback(fd, written, outcome_.Refusal);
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
