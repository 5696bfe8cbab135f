// Any command line after "korvu print", one argument a line, over one of three
// settings files (none, sharps with another tuning, a damaged one). Nothing may
// crash; a refusal is status 2 with one line of plain text on standard error
// and nothing on standard output; a chart is status 0, plain ASCII, and either the disk
// layout with its five closing empty lines or a whole SVG picture.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "print/print_command.h"
#include "print/word_lists.h"
#include "support/scratch_dir.h"
#include "support/state_checks.h"

namespace {

using korvu::test::Require;
using korvu::test::ScratchDir;

constexpr std::array<std::string_view, 3> SettingsFiles = {
    "",
    "E B G D A D \r\nFALSE\r\nG#\r\nBlues\r\nC#\r\nMinor 7th\r\nC#F#\r\n    \r\n",
    "X!B\x1bG D A Bb\r\ntrue\r\nH \r\n\x01\r\n\r\nMaj\r\nCCC#x\r\n\t\r\n",
};

const ScratchDir& DirWith(std::size_t settings) {
  static const std::array<ScratchDir, SettingsFiles.size()> dirs;
  static const bool written = [] {
    for (std::size_t i = 1; i < dirs.size(); ++i) dirs[i].Write("KORVU.DAT", SettingsFiles[i]);
    return true;
  }();
  Require(written);
  return dirs[settings];
}

std::vector<std::string_view> Arguments(std::string_view text) {
  std::vector<std::string_view> args;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    args.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return args;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void RequirePlainAscii(std::string_view text) {
  for (const char c : text) Require(c == '\n' || (c >= ' ' && c <= '~'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ScratchDir& dir = DirWith(data[0] % SettingsFiles.size());
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  platform::WorkDir workDir(dir.Fd());
  const korvu::PrintOutcome outcome = korvu::RunPrintCommand(
      Arguments(text), [&workDir](korvu::State& s) { korvu::SetStartUpValues(s, workDir); });
  if (outcome.Status == 2) {
    Require(outcome.Out.empty());
    Require(outcome.Err.rfind("korvu print: ", 0) == 0);
    Require(outcome.Err.find('\n') == outcome.Err.size() - 1);
    RequirePlainAscii(outcome.Err);
    return 0;
  }
  Require(outcome.Status == 0 && outcome.Err.empty());
  if (outcome.Out.rfind("Usage: korvu print", 0) == 0) {
    Require(outcome.Out == korvu::PrintUsage());
    return 0;
  }
  RequirePlainAscii(outcome.Out);
  if (outcome.Out.rfind("<?xml", 0) == 0) {
    Require(EndsWith(outcome.Out, "</svg>\n"));
  } else {
    // The neck rule of four strings, the fewest.
    Require(EndsWith(outcome.Out, "--------------\n\n\n\n\n\n"));
  }
  Require(dir.Read("KORVU.DAT") == SettingsFiles[data[0] % SettingsFiles.size()]);
  return 0;
}
