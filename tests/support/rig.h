// The whole program in-process: keys come from a script, the screen is read
// back from the console's video memory, files live in a scratch directory. The
// tests, the benchmarks and the key and settings fuzzers drive the program
// through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/pc_console.h"
#include "platform/terminal.h"
#include "platform/text_sink.h"
#include "platform/video_bios.h"
#include "screen/program.h"
#include "support/scratch_dir.h"

namespace korvu::test {

// Extended keys as the PC delivers them: 0, then the scan code.
inline const std::string Up{platform::ExtendedKey, platform::ScanUp};
inline const std::string Down{platform::ExtendedKey, platform::ScanDown};
inline const std::string Left{platform::ExtendedKey, platform::ScanLeft};
inline const std::string Right{platform::ExtendedKey, platform::ScanRight};
inline const std::string Delete{platform::ExtendedKey, platform::ScanDelete};
inline const std::string F4{platform::ExtendedKey, platform::ScanF1 + 3};
using platform::Enter;
using platform::Esc;
using platform::Tab;

// Thrown when the script has no key left, or the observer has seen enough: the
// run stops where it waits.
struct KeysExhausted {};

class ScriptedTerminal final : public platform::Terminal {
 public:
  void EnterProgramMode() override { inProgramMode = true; }
  void LeaveProgramMode() override { inProgramMode = false; }
  std::uint8_t ReadKey(const platform::Frame& frame) override;
  bool HasColours() const override { return colours; }

  void Feed(std::string_view keys) { script.append(keys); }
  std::size_t KeysLeft() const { return script.size() - next; }

  std::string script;
  // Read round and round once the script is used up, for a run as long as a
  // measurement needs; none: the run stops with the script.
  std::string repeat;
  // Sees each frame as the program shows it before a key read; `read` counts
  // the reads before this one. Returning false stops the run there. None:
  // every frame is fine.
  std::function<bool(const platform::Frame& frame, std::size_t read)> observer;
  std::size_t next = 0;
  std::size_t reads = 0;  // key reads so far, each one after a frame was shown
  bool colours = true;
  bool inProgramMode = false;
};

// An output kept in memory: the rig's printer, and the sink the layout tests
// write reports and settings into. Every report handed on is kept.
class MemorySink final : public platform::Printer {
 public:
  void Prepare(std::string_view /*settingsFile*/) override { prepared = true; }
  void Write(std::string_view bytes) override { pending.append(bytes); }
  void EndReport() override;
  platform::PrintOutcome LastReport() const override { return outcome; }
  void Close() override { closed = true; }

  platform::PrintOutcome outcome;  // what every report comes to: the spooler's by default
  std::string pending;             // written since the last report ended
  std::string printed;             // every finished report, one after another
  int jobs = 0;
  bool prepared = false;
  bool closed = false;
};

class Rig {
 public:
  explicit Rig(bool colourDisplay = true);

  // Runs start-up and the main menu on the keys. Returns the exit status when the
  // program ended, nothing when it ran out of keys (it then waits where it stopped).
  std::optional<int> Run(std::string_view keys);
  // Start-up, then a change to the state such as only a settings file written
  // elsewhere could make (the table of the spelling follows it), then the main
  // menu on the keys until they run out.
  void RunWith(const std::function<void(State&)>& change, std::string_view keys);
  // Screen text, columns from..to of a row, as UTF-8 glyphs of the PC character set.
  std::string Text(int row, int fromColumn = 1, int toColumn = platform::ScreenWidth) const;
  const platform::Cell& At(int column, int row) const { return console.Screen().At(column, row); }

  ScriptedTerminal terminal;
  platform::Console console{terminal};
  platform::TerminalBios bios;
  ScratchDir dir;
  platform::WorkDir workDir;
  MemorySink printer;
  Program program;
};

// The UTF-8 glyph of a code of the PC character set.
std::string Glyph(std::uint8_t code);

// Every cell, its colours and the cursor alike, but for the cells `skip` names.
bool SameScreen(const Rig& a, const Rig& b,
                const std::function<bool(int column, int row)>& skip = {});

}  // namespace korvu::test
