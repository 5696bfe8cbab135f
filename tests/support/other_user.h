// Permissions bind every user but root. A test of what a user may not do runs
// its program as an ordinary user when the suite runs as root: the effective
// user becomes "nobody" for the test's lifetime, and the scratch directory is
// opened to it first.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace korvu::test {

class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::string& scratchDir) {
    if (::geteuid() != 0) return;
    if (::chmod(scratchDir.c_str(), 0777) != 0 || ::seteuid(Nobody) != 0) std::abort();
    switched_ = true;
  }
  ~AsOrdinaryUser() {
    if (switched_ && ::seteuid(0) != 0) std::abort();
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t Nobody = 65534;
  bool switched_ = false;
};

}  // namespace korvu::test
