#include "platform/terminfo.h"

#include <unistd.h>

#include <array>
#include <string_view>

// term.h names every capability as a macro, so nothing else is compiled with it.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// Capabilities whose absence means the terminal never needed them.
constexpr std::array<const char*, 4> RestoreCapabilities = {"sgr0", "cnorm", "rmkx", "rmcup"};

// Drops the padding ("$<5>", "$<2*/>") that only tputs understands: a terminal
// that needs it gets the bytes a moment early, which is harmless at the end.
void AppendWithoutPadding(RestoreSequence& out, std::string_view s) {
  while (!s.empty()) {
    const std::size_t pad = s.find("$<");
    out.Append(s.substr(0, pad));
    if (pad == std::string_view::npos) return;
    const std::size_t end = s.find('>', pad);
    if (end == std::string_view::npos) return;
    s.remove_prefix(end + 1);
  }
}

bool IsString(const char* value) {
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  return value != nullptr &&
         value != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

TerminalDescription DescribeTerminal() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return {};
  const int colours = tigetnum("colors");
  const TerminalDescription description{true, IsString(tigetstr("cup")), colours > 0 ? colours : 0};
  del_curterm(cur_term);
  return description;
}

void BuildRestoreSequence(RestoreSequence& out) {
  out = "";
  for (const char* name : RestoreCapabilities) {
    const char* value = tigetstr(name);
    if (IsString(value)) AppendWithoutPadding(out, value);
  }
}

void LearnDescribedKeys(KeyDecoder& decoder) {
  for (const DescribedKey& key : DescribedKeys()) {
    const char* value = tigetstr(key.Capability);
    if (IsString(value)) decoder.Learn(value, key.Pc);
  }
}

}  // namespace platform
