#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/pending_file.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// Links are followed no further than the system itself would follow them.
constexpr int MostLinks = 40;

// A temporary file's name takes this many letters and digits drawn at random;
// names are drawn again while something stands under them, this many at most.
constexpr std::string_view NameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomCharacters = 12;
constexpr int MostNames = 100;

// What the temporary file may meet that the old file, rewritten in place, does
// not: a directory the user may not write, or a sticky one where only the old
// file's owner may rename over it; a file system out of inodes, room or quota.
constexpr std::array<int, 4> RefusalsOfTheTemporaryFile = {EACCES, EPERM, ENOSPC, EDQUOT};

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

// The name's last part followed link by link, as creating a file through it
// would: 0, or the error number. What is not a link, or not there yet, is the
// file itself.
int FollowLinks(int dirFd, LongPath& path) {
  for (int links = 0;; ++links) {
    LongPath target{};
    const ssize_t length = ::readlinkat(dirFd, path.data(), target.data(), target.size());
    if (length < 0) return errno == EINVAL || errno == ENOENT ? 0 : errno;
    if (links == MostLinks) return ELOOP;
    if (static_cast<std::size_t>(length) >= target.size() ||
        !StepThroughLink(path, target, static_cast<std::size_t>(length))) {
      return ENAMETOOLONG;
    }
  }
}

LongPath LongPathOf(const PathName& name) {
  LongPath path{};
  std::copy(name.begin(), name.end(), path.begin());
  return path;
}

// The name with every link followed: the file a replacement must take the place of.
LongPath FinalTarget(int dirFd, const PathName& name) {
  LongPath path = LongPathOf(name);
  const int error = FollowLinks(dirFd, path);
  if (error != 0) FailWithCode(error, "cannot create", name.data());
  return path;
}

// Where creating a file through a name puts it: an entry of a directory.
struct Landing {
  dev_t device = 0;
  ino_t directory = 0;
  LongPath entry{};
};

// False when no file could be made through the name at all.
bool LandingOf(int dirFd, std::string_view name, Landing& landing) {
  LongPath path = LongPathOf(ToPathName(name));
  if (FollowLinks(dirFd, path) != 0) return false;
  char* const slash = std::strrchr(path.data(), '/');
  const char* const entry = slash == nullptr ? path.data() : slash + 1;
  if (*entry == '\0') return false;  // a name that ends in a slash is a directory's
  std::copy_n(entry, std::strlen(entry) + 1, landing.entry.begin());
  // The directory is what stands before the last slash, the root itself for "/NAME".
  if (slash == path.data()) {
    slash[1] = '\0';
  } else if (slash != nullptr) {
    *slash = '\0';
  }
  struct stat status {};
  if (::fstatat(dirFd, slash == nullptr ? "." : path.data(), &status, 0) != 0 ||
      !S_ISDIR(status.st_mode)) {
    return false;
  }
  landing.device = status.st_dev;
  landing.directory = status.st_ino;
  return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// The signals that end the program wait while a file is rewritten in place, so
// that a break finds it old or new, never half of each. A crash, and a write
// over the size limit, still act at once.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXFSZ}) {
      sigdelset(&held, signal);
    }
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_{};
};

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
  if (::fstatat(dir.Fd(), a.data(), &one, 0) == 0 &&
      ::fstatat(dir.Fd(), b.data(), &other, 0) == 0) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
  }
  Landing here;
  Landing there;
  return LandingOf(dir.Fd(), first, here) && LandingOf(dir.Fd(), second, there) &&
         here.device == there.device && here.directory == there.directory &&
         std::strcmp(here.entry.data(), there.entry.data()) == 0;
}

int WriteAccessOf(WorkDir& dir, std::string_view name) {
  const PathName path = ToPathName(name);
  return ::faccessat(dir.Fd(), path.data(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

ReplacementFile::~ReplacementFile() {
  Discard();
}

// What a truncate of the old file would have refused is refused here too.
void ReplacementFile::CheckOldFile() {
  oldExists_ = false;
  inPlace_ = false;
  handedOn_ = false;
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
  oldExists_ = true;
  // A rename would leave the other names with the old text.
  inPlace_ = status.st_nlink > 1;
  oldMode_ = status.st_mode & 07777U;
  oldOwner_ = status.st_uid;
  oldGroup_ = status.st_gid;
}

void ReplacementFile::Create(std::string_view name) {
  name_ = ToPathName(name);
  target_ = FinalTarget(dir_.Fd(), name_);
  CheckOldFile();
  if (!inPlace_) CreateTemporary();
  if (inPlace_) OpenInPlace();
  DropPending();
}

// Beside the old file, under a name nobody can know beforehand: a name that
// could be guessed could have a FIFO or a link put under it first.
void ReplacementFile::NameTemporary() {
  std::array<unsigned char, RandomCharacters> drawn{};
  ssize_t got;
  do {
    got = ::getrandom(drawn.data(), drawn.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(drawn.size())) FailWithErrno("cannot create", name_.data());
  std::array<char, RandomCharacters + 1> part{};
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    part[i] = NameCharacters[drawn[i] % NameCharacters.size()];
  }
  const int length =
      std::snprintf(temporary_.data(), temporary_.size(), "%s.%s.tmp", target_.data(), part.data());
  // A cut name could be the old file's own.
  if (length < 0 || static_cast<std::size_t>(length) >= temporary_.size()) {
    FailWithCode(ENAMETOOLONG, "cannot create", name_.data());
  }
}

bool ReplacementFile::MayRewriteInPlace(int error) const {
  return oldExists_ && !handedOn_ &&
         std::find(RefusalsOfTheTemporaryFile.begin(), RefusalsOfTheTemporaryFile.end(), error) !=
             RefusalsOfTheTemporaryFile.end();
}

void ReplacementFile::CreateTemporary() {
  // Only a new file is made: whatever stands under the name already, it is
  // neither followed, nor waited for, nor written.
  for (int tries = 0; tries < MostNames; ++tries) {
    NameTemporary();
    fd_ = ::openat(dir_.Fd(), temporary_.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                   0666);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    if (MayRewriteInPlace(errno)) {
      inPlace_ = true;
      return;
    }
    FailWithErrno("cannot create", name_.data());
  }
  created_ = true;
  RemoveOnSignal(dir_.Fd(), temporary_.data());
  if (!oldExists_) return;
  // Only root may give a file away, and a user only a group of their own; what
  // the system refuses leaves the new file the user's. The owner goes first, as
  // a change of owner clears the set-id bits of the mode.
  [[maybe_unused]] const bool owned = ::fchown(fd_, oldOwner_, oldGroup_) == 0 ||
                                      ::fchown(fd_, static_cast<uid_t>(-1), oldGroup_) == 0;
  if (::fchmod(fd_, static_cast<mode_t>(oldMode_)) != 0) Fail("cannot create");
}

void ReplacementFile::OpenInPlace() {
  fd_ = ::openat(dir_.Fd(), target_.data(),
                 O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) FailWithErrno("cannot replace", name_.data());
  const int error = CheckRegular(fd_);
  if (error != 0) {
    errno = error;
    Fail("cannot replace");
  }
}

void ReplacementFile::HandOn(std::string_view block) {
  if (inPlace_) {
    // In place, nothing is written before the whole text is known: it must fit one block.
    errno = EFBIG;
    Fail("cannot write");
  }
  handedOn_ = true;
  if (!WriteAll(fd_, block)) Fail("cannot write");
}

void ReplacementFile::EndReport() {
  if (!inPlace_) HandOnPending();
}

void ReplacementFile::Close() {
  if (fd_ < 0) return;
  if (!inPlace_) ReplaceByRename();
  if (inPlace_) RewriteInPlace();
}

// The text still pending is kept until the rename is made, for the old file
// to take in place should the temporary file be refused: a refusal the old
// file does not meet turns the replacement into a rewrite in place, any other
// is the failure of the whole.
void ReplacementFile::ReplaceByRename() {
  const char* const failed = RenameOver();
  if (failed == nullptr) {
    DropPending();
    created_ = false;
    KeepOnSignal();
    return;
  }
  if (!MayRewriteInPlace(errno)) Fail(failed);
  Discard();
  inPlace_ = true;
  OpenInPlace();
}

// What failed, with errno set, or nullptr once the new file stands in the old one's place.
const char* ReplacementFile::RenameOver() {
  if (!WriteAll(fd_, Pending())) return "cannot write";
  if (::fsync(fd_) != 0) return "cannot flush to disk";
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return "cannot close";
  if (::renameat(dir_.Fd(), temporary_.data(), dir_.Fd(), target_.data()) != 0) {
    return "cannot replace";
  }
  return nullptr;
}

// What lies past the old end is written first, and cut off again when that
// fails: a full disk or the size limit then leaves the old text whole. The
// rest overwrites bytes the file already holds, which asks the disk for no new
// room, and a shorter text cuts the old end last.
void ReplacementFile::RewriteInPlace() {
  const std::string_view text = Pending();
  struct stat status {};
  if (::fstat(fd_, &status) != 0) Fail("cannot replace");
  const std::size_t kept = std::min(static_cast<std::size_t>(status.st_size), text.size());
  {
    const SignalsHeld held;
    if (!WriteAllAt(fd_, text.substr(kept), static_cast<off_t>(kept))) {
      const int error = errno;
      [[maybe_unused]] const int cut = ::ftruncate(fd_, status.st_size);
      errno = error;
      Fail("cannot write");
    }
    if (!WriteAllAt(fd_, text.substr(0, kept), 0) ||
        ::ftruncate(fd_, static_cast<off_t>(text.size())) != 0) {
      Fail("cannot write");
    }
  }
  DropPending();
  if (::fsync(fd_) != 0) Fail("cannot flush to disk");
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close");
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
