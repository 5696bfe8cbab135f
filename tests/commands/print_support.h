// What the tests of korvu print share: the command run in-process over a
// directory, and the report the menus save for the same chart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/print_command.h"
#include "support/command_run.h"
#include "support/rig.h"

namespace korvu::test {

using Args = std::vector<std::string>;

// The command line as a failure names it, every argument quoted.
inline std::string Describe(const Args& args) {
  std::string out = "korvu print";
  for (const std::string& arg : args) out += " '" + arg + "'";
  return out;
}

// The lines of a text, without their line feeds; a last line without one counts.
inline std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

inline CommandRun RunPrint(const std::vector<std::string>& args, const ScratchDir& dir) {
  return RunCommandIn(dir, RunPrintCommand, args);
}

inline CommandRun RunPrint(const std::vector<std::string>& args) {
  const ScratchDir empty;
  return RunPrint(args, empty);
}

// The bytes of a report file as a text with line feeds.
inline std::string WithLf(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

// The disk report the keys save: they lead to a menu, which then saves the
// chart to DEFAULT.NAM.
inline std::string SavedByMenus(std::string_view keys) {
  Rig rig;
  rig.Run(std::string(keys) + "SD\r");
  return WithLf(rig.dir.Read("DEFAULT.NAM"));
}

}  // namespace korvu::test
