// Any command line of korvu shapes, name, chords, sheet and progression, and
// of korvu print with --chord, one argument a line after a first byte that picks the command
// and one of three settings files. Nothing may crash; a refusal is status 2
// with one line of plain text on standard error and nothing on standard
// output; status 1, the same, comes only from shapes (no playable shape) and
// name (no chord); an answer is status 0 with nothing on standard error, and
// either the command's own help, a whole SVG picture, a PDF or PNG the renderer
// drew, a whole MIDI file, or text: a table of lines, each ended, none ending
// in a blank, or print's report. The settings file is never written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/chords_command.h"
#include "commands/name_command.h"
#include "commands/print_command.h"
#include "commands/progression_command.h"
#include "commands/shapes_command.h"
#include "commands/sheet_command.h"
#include "fuzz/command_lines.h"
#include "support/command_run.h"

namespace {

using korvu::fuzz::SettingsFiles;
using korvu::test::Require;

// The lines of shapes, name and chords: a table, each line ended, none ending
// in a blank.
void RequireTable(std::string_view out) {
  Require(!out.empty() && out.back() == '\n');
  for (std::size_t at = out.find('\n'); at != std::string_view::npos; at = out.find('\n', at + 1))
    Require(at == 0 || out[at - 1] != ' ');
}

// The disk report's layout.
void RequireReport(std::string_view out) {
  korvu::fuzz::RequirePlainAscii(out);
  Require(korvu::fuzz::EndsWith(out, "--------------\n\n\n\n\n\n"));
}

struct Command {
  std::string_view Word;
  korvu::CommandRunner Run;
  bool MayFindNone;                // status 1: the command line was right, but nothing comes of it
  std::string_view FirstArgument;  // before the input's own, if any
  void (*RequireText)(std::string_view out);
  std::string (*Usage)();  // its help, the whole of it
};

constexpr std::array<Command, 6> Commands = {{
    {"shapes", korvu::RunShapesCommand, true, {}, RequireTable, korvu::ShapesUsage},
    {"name", korvu::RunNameCommand, true, {}, RequireTable, korvu::NameUsage},
    {"chords", korvu::RunChordsCommand, false, {}, RequireTable, korvu::ChordsUsage},
    {"sheet", korvu::RunSheetCommand, false, {}, RequireTable, korvu::SheetUsage},
    {"print", korvu::RunPrintCommand, false, "--chord", RequireReport, korvu::PrintUsage},
    {"progression", korvu::RunProgressionCommand, false, {}, RequireTable, korvu::ProgressionUsage},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t settings = data[0] % SettingsFiles.size();
  const Command& command = Commands[(data[0] / SettingsFiles.size()) % Commands.size()];
  const korvu::test::ScratchDir& dir = korvu::fuzz::DirWith(settings);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> args;
  if (!command.FirstArgument.empty()) args.push_back(command.FirstArgument);
  for (const std::string_view arg : korvu::fuzz::Arguments(text)) args.push_back(arg);
  const korvu::test::CommandRun outcome = korvu::test::RunCommandIn(dir, command.Run, args);
  Require(dir.Read("KORVU.DAT") == SettingsFiles[settings]);
  if (outcome.Status == 2 || (outcome.Status == 1 && command.MayFindNone)) {
    korvu::fuzz::RequireOneLine(command.Word, outcome.Out, outcome.Err);
    return 0;
  }
  Require(outcome.Status == 0 && outcome.Err.empty());
  if (outcome.Out.rfind("Usage: korvu ", 0) == 0) {
    Require(outcome.Out == command.Usage());
  } else if (korvu::fuzz::IsRenderedPicture(outcome.Out)) {
    return 0;
  } else if (outcome.Out.rfind("<?xml", 0) == 0) {
    korvu::fuzz::RequireWholeSvg(outcome.Out);
  } else if (outcome.Out.rfind("MThd", 0) == 0) {
    korvu::fuzz::RequireWholeMidi(outcome.Out);
  } else {
    command.RequireText(outcome.Out);
  }
  return 0;
}
