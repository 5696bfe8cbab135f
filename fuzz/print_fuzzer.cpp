// Any command line after "korvu print", one argument a line, over one of three
// settings files (none, sharps with another tuning, a damaged one). Nothing may
// crash; a refusal is status 2 with one line of plain text on standard error
// and nothing on standard output; a chart is status 0, plain ASCII, and either the disk
// layout with its five closing empty lines or a whole SVG picture, a whole
// PDF document or a PNG image, or, with --midi, a whole MIDI file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "commands/print_command.h"
#include "fuzz/command_lines.h"
#include "support/command_run.h"

namespace {

using korvu::fuzz::DirWith;
using korvu::fuzz::EndsWith;
using korvu::fuzz::RequirePlainAscii;
using korvu::fuzz::SettingsFiles;
using korvu::test::Require;
using korvu::test::ScratchDir;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ScratchDir& dir = DirWith(data[0] % SettingsFiles.size());
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const korvu::test::CommandRun outcome =
      korvu::test::RunCommandIn(dir, korvu::RunPrintCommand, korvu::fuzz::Arguments(text));
  if (outcome.Status == 2) {
    korvu::fuzz::RequireOneLine("print", outcome.Out, outcome.Err);
    return 0;
  }
  Require(outcome.Status == 0 && outcome.Err.empty());
  if (outcome.Out.rfind("Usage: korvu print", 0) == 0) {
    Require(outcome.Out == korvu::PrintUsage());
    return 0;
  }
  if (outcome.Out.rfind("MThd", 0) == 0) {
    korvu::fuzz::RequireWholeMidi(outcome.Out);
    return 0;
  }
  if (korvu::fuzz::IsRenderedPicture(outcome.Out)) return 0;
  RequirePlainAscii(outcome.Out);
  if (outcome.Out.rfind("<?xml", 0) == 0) {
    korvu::fuzz::RequireWholeSvg(outcome.Out);
  } else {
    // The neck rule of four strings, the fewest.
    Require(EndsWith(outcome.Out, "--------------\n\n\n\n\n\n"));
  }
  Require(dir.Read("KORVU.DAT") == SettingsFiles[data[0] % SettingsFiles.size()]);
  return 0;
}
