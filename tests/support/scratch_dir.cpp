/*
 * Creates a uniquely named directory, keeps it open by descriptor and serves files in it by name
 * until the destructor deletes the whole tree. Failing to create or open it aborts the run.
 */
#include "support/scratch_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvu::test {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "korvu-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the real path is known only after this call.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) std::abort();
}

ScratchDir::~ScratchDir() {
  ::close(fd_);
  // Takes the error in place of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Read(std::string_view name) const {
  std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ScratchDir::Exists(std::string_view name) const {
  return std::filesystem::exists(std::filesystem::path(path_) / name);
}

void ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(std::filesystem::path(path_) / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace korvu::test
