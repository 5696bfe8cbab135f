#include "platform/break_signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

#include "platform/pending_file.h"
#include "platform/running_child.h"

namespace platform {

namespace {

// A signal handler can reach only what lives outside every object.
volatile std::sig_atomic_t restoreTerminal = 0;
termios savedModes{};
std::array<char, 255> restoreBytes{};
std::size_t restoreLength = 0;

// Every signal whose default ends the process, SIGQUIT too (Ctrl-\ would
// otherwise leave the terminal in the program's modes); the real-time signals
// are added when the handlers are installed, as their range is known only then.
constexpr std::array<int, 16> EndingSignals = {
    SIGINT,    SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR, SIGIO,   SIGSYS,  SIGTRAP, SIGSTKFLT};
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
  EndRunningChild();
  RemovePendingFile();
  RestoreTerminal();
  _exit(SignalStatusBase + signal);
}

// The signal is raised again, to arrive when the handler returns, now with the
// handling that was in force before.
extern "C" void RestoreOnCrash(int signal) {
  EndRunningChild();
  RemovePendingFile();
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
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) sigaction(s, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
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
