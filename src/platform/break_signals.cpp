#include "platform/break_signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace platform {

namespace {

// A signal handler can reach only what lives outside every object.
volatile std::sig_atomic_t restoreTerminal = 0;
termios savedModes{};
std::array<char, 255> restoreBytes{};
std::size_t restoreLength = 0;

// SIGQUIT too: Ctrl-\ would otherwise leave the terminal in the program's modes.
constexpr std::array<int, 4> EndingSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int SignalStatusBase = 128;

// A crash still gives the terminal back first; then the signal takes its
// course as it would have (a core dump, a sanitizer's report).
constexpr std::array<int, 5> CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, CrashSignals.size()> crashDefaults{};

// Only async-signal-safe calls in the handlers.
void RestoreTerminal() {
  if (restoreTerminal == 0) return;
  restoreTerminal = 0;
  // A stopped program killed from the shell (kill %1) runs its handler in the
  // background: the terminal was given back at the stop and is the shell's now.
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground != -1 && foreground != getpgrp()) return;
  const ssize_t written = write(STDOUT_FILENO, restoreBytes.data(), restoreLength);
  static_cast<void>(written);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

extern "C" void EndOnSignal(int signal) {
  RestoreTerminal();
  _exit(SignalStatusBase + signal);
}

// The signal is raised again, to arrive when the handler returns, now with the
// handling that was in force before.
extern "C" void RestoreOnCrash(int signal) {
  RestoreTerminal();
  for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
    if (CrashSignals[i] == signal) sigaction(signal, &crashDefaults[i], nullptr);
  }
  raise(signal);
}

}  // namespace

void ArmBreakSignals(const termios& shellModes, std::string_view restore) {
  savedModes = shellModes;
  restoreLength = std::min(restore.size(), restoreBytes.size());
  std::copy_n(restore.data(), restoreLength, restoreBytes.begin());
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigfillset(&action.sa_mask);
  for (int s : EndingSignals) sigaction(s, &action, nullptr);
  static bool crashHandled = false;
  if (!crashHandled) {
    crashHandled = true;
    struct sigaction crash {};
    crash.sa_handler = RestoreOnCrash;
    sigfillset(&crash.sa_mask);
    for (std::size_t i = 0; i < CrashSignals.size(); ++i) {
      sigaction(CrashSignals[i], &crash, &crashDefaults[i]);
    }
  }
  restoreTerminal = 1;
}

void DisarmTerminalRestore() {
  restoreTerminal = 0;
}

}  // namespace platform
