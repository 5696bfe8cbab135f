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

// Only async-signal-safe calls here.
extern "C" void EndOnSignal(int signal) {
  if (restoreTerminal != 0) {
    const ssize_t written = write(STDOUT_FILENO, restoreBytes.data(), restoreLength);
    static_cast<void>(written);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  }
  _exit(SignalStatusBase + signal);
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
  restoreTerminal = 1;
}

void DisarmTerminalRestore() {
  restoreTerminal = 0;
}

}  // namespace platform
