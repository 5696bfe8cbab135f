#include "platform/running_child.h"

#include <signal.h>

#include <csignal>

namespace platform {

namespace {

// A pid fits the signal handlers' atomic type on every system the program runs on.
volatile std::sig_atomic_t runningChild = 0;
static_assert(sizeof(pid_t) <= sizeof(std::sig_atomic_t));

}  // namespace

void EndChildOnSignal(pid_t child) {
  runningChild = child;
}

void ForgetChild() {
  runningChild = 0;
}

void EndChild(pid_t child) {
  kill(-child, SIGKILL);
  kill(child, SIGKILL);
}

void EndRunningChild() {
  const pid_t child = runningChild;
  if (child <= 0) return;
  runningChild = 0;
  EndChild(child);
}

}  // namespace platform
