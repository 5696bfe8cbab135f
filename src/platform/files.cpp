#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/runtime_error.h"

namespace platform {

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

void DiskFile::Create(std::string_view name) {
  const PathName path = ToPathName(name);
  fd_ = ::openat(dir_.Fd(), path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
  if (fd_ < 0) FailWithErrno("cannot create file");
  buffer_.Clear();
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

void DiskFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (buffer_.Full()) Flush();
    buffer_.Take(bytes);
  }
}

void DiskFile::Flush() {
  if (!WriteAll(fd_, buffer_.View())) FailWithErrno("cannot write file");
  buffer_.Clear();
}

void DiskFile::Close() {
  if (fd_ < 0) return;
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) FailWithErrno("cannot close file");
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Open(std::string_view name) {
  const PathName path = ToPathName(name);
  fd_ = ::openat(dir_.Fd(), path.data(), O_RDONLY | O_CLOEXEC);
  used_ = next_ = 0;
  return fd_ >= 0;
}

int InputFile::Get() {
  if (next_ == used_) {
    ssize_t n;
    do {
      n = ::read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) FailWithErrno("cannot read file");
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
  if (::close(fd) != 0) FailWithErrno("cannot close file");
}

bool FileExists(WorkDir& dir, std::string_view name) {
  const PathName path = ToPathName(name);
  const int fd = ::openat(dir.Fd(), path.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

ReplacementFile::~ReplacementFile() {
  Discard();
}

void ReplacementFile::Create(std::string_view name) {
  name_ = ToPathName(name);
  // The process number keeps two programs that end together apart.
  const int length = std::snprintf(temporary_.data(), temporary_.size(), "%s.%ld.tmp", name_.data(),
                                   static_cast<long>(::getpid()));
  // A cut name could be the old file's own.
  if (length < 0 || static_cast<std::size_t>(length) >= temporary_.size()) {
    errno = ENAMETOOLONG;
    FailWithErrno("cannot create file");
  }
  fd_ = ::openat(dir_.Fd(), temporary_.data(),
                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) FailWithErrno("cannot create file");
  created_ = true;
  buffer_.Clear();
}

void ReplacementFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (buffer_.Full()) Flush();
    buffer_.Take(bytes);
  }
}

void ReplacementFile::Flush() {
  if (!WriteAll(fd_, buffer_.View())) Fail("cannot write file");
  buffer_.Clear();
}

void ReplacementFile::Close() {
  if (fd_ < 0) return;
  Flush();
  if (::fsync(fd_) != 0) Fail("cannot flush file to disk");
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close file");
  if (::renameat(dir_.Fd(), temporary_.data(), dir_.Fd(), name_.data()) != 0) {
    Fail("cannot replace file");
  }
  created_ = false;
}

void ReplacementFile::Fail(const char* what) {
  const int error = errno;
  Discard();
  errno = error;
  FailWithErrno(what);
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (created_) ::unlinkat(dir_.Fd(), temporary_.data(), 0);
  created_ = false;
}

}  // namespace platform
