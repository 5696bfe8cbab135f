// Text files and character devices of the operating system. Bytes are written
// as the program gives them: its own line ends, its own character codes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/buffered_sink.h"
#include "platform/text_sink.h"

namespace platform {

// The directory the program's files live in: the working directory, or a
// scratch directory in the tests.
class WorkDir {
 public:
  WorkDir();  // the working directory
  explicit WorkDir(int dirFd) : fd_(dirFd) {}
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Writes every byte, through interruptions; false, with errno set, on a failure.
bool WriteAll(int fd, std::string_view bytes);

// A file name as the operating system takes it: at most 255 bytes, zero-terminated.
using PathName = std::array<char, 256>;
PathName ToPathName(std::string_view name);

// A regular file on disk; nothing else (a FIFO, a device) is ever opened as one.
class DiskFile final : public BufferedSink<TextSink> {
 public:
  explicit DiskFile(WorkDir& dir) : dir_(dir) {}
  ~DiskFile() override;
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  // Creates or truncates the file: 0, or the system's error number.
  int Open(std::string_view name);
  void EndReport() override;
  void Close();

 private:
  void HandOn(std::string_view block) override;

  WorkDir& dir_;
  int fd_ = -1;
  PathName name_{};
};

// A text file read byte by byte.
class InputFile final : public ByteSource {
 public:
  explicit InputFile(WorkDir& dir) : dir_(dir) {}
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // False when it cannot be opened, for any reason, or is not a regular file
  // (a FIFO or a device reads as no file, and opening it never waits).
  bool Open(std::string_view name);
  int Get() override;
  void Close();

 private:
  WorkDir& dir_;
  int fd_ = -1;
  PathName name_{};
  std::array<unsigned char, 4096> buffer_{};
  std::size_t used_ = 0;
  std::size_t next_ = 0;
};

// What a name stands for, links followed. Asking needs no read access to the
// file itself; a name that cannot be looked up at all counts as missing.
enum class EntryKind { Missing, RegularFile, Directory, Other };
EntryKind KindOf(WorkDir& dir, std::string_view name);

// Both names stand for one file, or would once it is made: the same file when
// both are there, the same entry of the same directory when a write through
// either would create it (links followed, "." and ".." and doubled slashes as
// the system takes them).
bool SameFile(WorkDir& dir, std::string_view first, std::string_view second);

// 0 when the user may write the file that stands under the name, otherwise the
// error number a write would meet; reading it is not asked for.
int WriteAccessOf(WorkDir& dir, std::string_view name);

// A path after links are followed: longer than a name, as a link's target may be.
using LongPath = std::array<char, 4096>;

// A file replaced whole or not at all: the text goes to a temporary file in the
// same directory, which is flushed to disk and then renamed over the old file.
// The temporary file is always a new one, under a name drawn at random: what
// stands under a name already is never followed, waited for or written. When
// any step fails, the old file stays as it was and the temporary file is
// removed before the failure is reported; a signal that ends the program in
// between removes it too. A link is kept and its target replaced; the new file
// gets the old one's mode, and its owner and group as far as the system lets
// the user give them. An old file that is not a regular file, or that the user
// could not both read and write, is never replaced: creating fails.
//
// An old file with a second hard link is rewritten in place instead, so that
// every name of it and its owner stay; so is one that may be written where the
// temporary file is refused: in a directory the user may not write, on a file
// system out of inodes, room or quota, or where the rename is not allowed (a
// sticky directory, the old file another user's). The text, held whole in
// memory (it must fit one block), is written only at Close, and in an order
// that leaves the old text whole when the disk or the size limit refuses it
// (see RewriteInPlace).
class ReplacementFile final : public BufferedSink<TextSink> {
 public:
  explicit ReplacementFile(WorkDir& dir) : dir_(dir) {}
  ~ReplacementFile() override;  // a file not closed never replaces the old one
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Create(std::string_view name);  // the old file is not touched yet
  void EndReport() override;           // to the operating system
  void Close();                        // to disk, then in place of the old file

 private:
  void HandOn(std::string_view block) override;
  [[noreturn]] void Fail(const char* what);
  void Discard();
  void CheckOldFile();
  void NameTemporary();
  bool MayRewriteInPlace(int error) const;
  void CreateTemporary();
  void ReplaceByRename();
  const char* RenameOver();
  void OpenInPlace();
  void RewriteInPlace();

  WorkDir& dir_;
  int fd_ = -1;
  bool created_ = false;
  PathName name_{};  // as the program calls it, for its messages
  LongPath target_{};
  LongPath temporary_{};
  bool oldExists_ = false;
  bool inPlace_ = false;
  bool handedOn_ = false;  // part of the text is in the temporary file, no longer held whole
  unsigned oldMode_ = 0;
  unsigned oldOwner_ = 0;
  unsigned oldGroup_ = 0;
};

}  // namespace platform
