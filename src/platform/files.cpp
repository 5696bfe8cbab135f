#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/pending_file.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// Links are followed no further than the system itself would follow them.
constexpr int MostLinks = 40;

// 0, or the error number: the open file must be a regular one.
int CheckRegular(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  return S_ISREG(status.st_mode) ? 0 : EINVAL;
}

[[noreturn]] void FailWithCode(int code, const char* what, std::string_view subject) {
  errno = code;
  FailWithErrno(what, subject);
}

// The link's target in place of the link; a relative target is taken from the
// link's own directory.
bool StepThroughLink(LongPath& path, const LongPath& target, std::size_t length) {
  std::size_t keep = 0;
  if (target[0] != '/') {
    const char* slash = std::strrchr(path.data(), '/');
    if (slash != nullptr) keep = static_cast<std::size_t>(slash - path.data()) + 1;
  }
  if (keep + length >= path.size()) return false;
  std::copy_n(target.data(), length, path.begin() + static_cast<std::ptrdiff_t>(keep));
  path[keep + length] = '\0';
  return true;
}

// The name with every link followed: the file a replacement must take the place of.
LongPath FinalTarget(int dirFd, const PathName& name) {
  LongPath path{};
  std::copy(name.begin(), name.end(), path.begin());
  for (int links = 0;; ++links) {
    LongPath target{};
    const ssize_t length = ::readlinkat(dirFd, path.data(), target.data(), target.size());
    if (length < 0) {
      // Not a link (EINVAL), or nothing there yet: the name itself is the file.
      if (errno == EINVAL || errno == ENOENT) return path;
      FailWithErrno("cannot create", name.data());
    }
    if (links == MostLinks) FailWithCode(ELOOP, "cannot create", name.data());
    if (static_cast<std::size_t>(length) >= target.size() ||
        !StepThroughLink(path, target, static_cast<std::size_t>(length))) {
      FailWithCode(ENAMETOOLONG, "cannot create", name.data());
    }
  }
}

}  // namespace

WorkDir::WorkDir() : fd_(AT_FDCWD) {}

PathName ToPathName(std::string_view name) {
  PathName path{};
  const std::size_t n = std::min(name.size(), path.size() - 1);
  std::copy_n(name.data(), n, path.begin());
  return path;
}

DiskFile::~DiskFile() {
  if (fd_ >= 0) ::close(fd_);
}

int DiskFile::Open(std::string_view name) {
  name_ = ToPathName(name);
  // Without blocking: a FIFO put in the file's place must not hold the program.
  const int fd = ::openat(dir_.Fd(), name_.data(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  // Truncated only once it is known to be a file.
  int error = CheckRegular(fd);
  if (error == 0 && ::ftruncate(fd, 0) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    return error;
  }
  fd_ = fd;
  DropPending();
  return 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void DiskFile::HandOn(std::string_view block) {
  if (!WriteAll(fd_, block)) FailWithErrno("cannot write", name_.data());
}

void DiskFile::EndReport() {
  HandOnPending();
}

void DiskFile::Close() {
  if (fd_ < 0) return;
  HandOnPending();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) FailWithErrno("cannot close", name_.data());
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Open(std::string_view name) {
  name_ = ToPathName(name);
  used_ = next_ = 0;
  fd_ = ::openat(dir_.Fd(), name_.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) return false;
  if (CheckRegular(fd_) == 0) return true;
  ::close(fd_);
  fd_ = -1;
  return false;
}

int InputFile::Get() {
  if (next_ == used_) {
    ssize_t n;
    do {
      n = ::read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) FailWithErrno("cannot read", name_.data());
    used_ = static_cast<std::size_t>(n);
    next_ = 0;
    if (used_ == 0) return -1;
  }
  return buffer_[next_++];
}

void InputFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) FailWithErrno("cannot close", name_.data());
}

EntryKind KindOf(WorkDir& dir, std::string_view name) {
  const PathName path = ToPathName(name);
  struct stat status {};
  if (::fstatat(dir.Fd(), path.data(), &status, 0) != 0) return EntryKind::Missing;
  if (S_ISREG(status.st_mode)) return EntryKind::RegularFile;
  return S_ISDIR(status.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

bool SameFile(WorkDir& dir, std::string_view first, std::string_view second) {
  const PathName a = ToPathName(first);
  const PathName b = ToPathName(second);
  struct stat one {};
  struct stat other {};
  return ::fstatat(dir.Fd(), a.data(), &one, 0) == 0 &&
         ::fstatat(dir.Fd(), b.data(), &other, 0) == 0 && one.st_dev == other.st_dev &&
         one.st_ino == other.st_ino;
}

ReplacementFile::~ReplacementFile() {
  Discard();
}

// What a truncate of the old file would have refused is refused here too.
void ReplacementFile::CheckOldFile() {
  keepMode_ = false;
  struct stat status {};
  if (::fstatat(dir_.Fd(), target_.data(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    FailWithErrno("cannot create", name_.data());
  }
  if (S_ISDIR(status.st_mode)) FailWithCode(EISDIR, "cannot replace", name_.data());
  if (!S_ISREG(status.st_mode)) {
    throw RunTimeError{EINVAL, "cannot replace", SubjectOf(name_.data()), "not a regular file"};
  }
  if (::faccessat(dir_.Fd(), target_.data(), R_OK | W_OK, AT_EACCESS) != 0) {
    FailWithErrno("cannot replace", name_.data());
  }
  keepMode_ = true;
  oldMode_ = status.st_mode & 07777U;
}

void ReplacementFile::Create(std::string_view name) {
  name_ = ToPathName(name);
  target_ = FinalTarget(dir_.Fd(), name_);
  CheckOldFile();
  // The process number keeps two programs that end together apart.
  const int length = std::snprintf(temporary_.data(), temporary_.size(), "%s.%ld.tmp",
                                   target_.data(), static_cast<long>(::getpid()));
  // A cut name could be the old file's own.
  if (length < 0 || static_cast<std::size_t>(length) >= temporary_.size()) {
    FailWithCode(ENAMETOOLONG, "cannot create", name_.data());
  }
  fd_ = ::openat(dir_.Fd(), temporary_.data(),
                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) FailWithErrno("cannot create", name_.data());
  created_ = true;
  RemoveOnSignal(dir_.Fd(), temporary_.data());
  if (keepMode_ && ::fchmod(fd_, static_cast<mode_t>(oldMode_)) != 0) {
    Fail("cannot create");
  }
  DropPending();
}

void ReplacementFile::HandOn(std::string_view block) {
  if (!WriteAll(fd_, block)) Fail("cannot write");
}

void ReplacementFile::EndReport() {
  HandOnPending();
}

void ReplacementFile::Close() {
  if (fd_ < 0) return;
  HandOnPending();
  if (::fsync(fd_) != 0) Fail("cannot flush to disk");
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close");
  if (::renameat(dir_.Fd(), temporary_.data(), dir_.Fd(), target_.data()) != 0) {
    Fail("cannot replace");
  }
  created_ = false;
  KeepOnSignal();
}

void ReplacementFile::Fail(const char* what) {
  const int error = errno;
  Discard();
  errno = error;
  FailWithErrno(what, name_.data());
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (created_) {
    ::unlinkat(dir_.Fd(), temporary_.data(), 0);
    KeepOnSignal();
  }
  created_ = false;
}

}  // namespace platform
