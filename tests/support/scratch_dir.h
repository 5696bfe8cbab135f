// A directory of its own under the system's temporary directory, for a run's
// files: the in-process rig's and the built program's in a pseudo-terminal.
#pragma once

#include <string>
#include <string_view>

namespace korvu::test {

// Removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& Path() const { return path_; }
  int Fd() const { return fd_; }
  std::string Read(std::string_view name) const;  // the file's bytes, "" when absent
  bool Exists(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
  int fd_;
};

}  // namespace korvu::test
