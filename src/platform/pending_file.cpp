/*
 * Holds one path at a time in static storage, and a flag tells the signal handler whether to
 * unlink it.
 */
#include "platform/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

namespace platform {

namespace {

volatile std::sig_atomic_t pending = 0;
int pendingDir = AT_FDCWD;
std::array<char, 4096> pendingPath{};

}  // namespace

void RemoveOnSignal(int dirFd, const char* path) {
  // Lowered while the path changes, so a signal midway never unlinks a half-copied name.
  pending = 0;
  pendingDir = dirFd;
  const std::size_t length = std::min(std::strlen(path), pendingPath.size() - 1);
  std::copy_n(path, length, pendingPath.begin());
  pendingPath[length] = '\0';
  pending = 1;
}

void KeepOnSignal() {
  pending = 0;
}

void RemovePendingFile() {
  if (pending == 0) return;
  // Cleared first, so a further call does nothing.
  pending = 0;
  unlinkat(pendingDir, pendingPath.data(), 0);
}

}  // namespace platform
