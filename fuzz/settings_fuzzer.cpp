// Any bytes as the settings file: start-up, every menu once in each spelling,
// reports to the printer and to disk from the Key and Notes menus, and the exit.
// Nothing may crash; the stored names must be names of the spelling in force;
// the screen must end as a run without a file leaves it, but for what the tuning
// changes; no report may carry a control code; and the file written at exit
// must read back to the values the program held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "app/settings.h"
#include "platform/runtime_error.h"
#include "support/bytes_source.h"
#include "support/rig.h"
#include "support/state_checks.h"

namespace {

using korvu::test::BytesSource;
using korvu::test::Require;
using korvu::test::Rig;

constexpr std::string_view EveryMenu =
    "1R"         // Tuning
    "2SPSD\rR"   // Key, a report to the printer and one to disk
    "3SPMSPRR"   // both chord menus
    "4SPSD\rR";  // Notes

std::string Keys() {
  std::string keys(EveryMenu);
  keys += '5';
  keys += EveryMenu;
  return keys;
}

// The same keys on a run that starts from the defaults, in either spelling.
const Rig& CleanRun(bool startInFlats) {
  static Rig flats;
  static Rig sharps;
  static const bool ran = [] {
    flats.Run(Keys());
    sharps.dir.Write("KORVU.DAT",
                     "E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n\r\n");
    sharps.Run(Keys());
    return true;
  }();
  Require(ran);
  return startInFlats ? flats : sharps;
}

// The open row, the fret rows and the tuning in the status panel.
bool ShowsTheTuning(int column, int row) {
  const bool neck = column >= 6 && column <= 27 && row % 2 == 1;
  const bool panel = row == 3 && column >= 43 && column <= 54;
  return neck || panel;
}

// Line ends and the page eject are the only control codes of a report.
void RequirePlainText(std::string_view report) {
  for (const char c : report) {
    const auto code = static_cast<unsigned char>(c);
    Require(code >= 32 || c == '\r' || c == '\n' || c == '\f');
  }
}

bool SameSaved(const korvu::State& a, const korvu::State& b) {
  for (int string = 1; string <= 6; ++string) {
    if (!(a.Tuning[string] == b.Tuning[string].View())) return false;
  }
  return a.UseFlats == b.UseFlats && a.KeyTonic == b.KeyTonic.View() &&
         a.ScaleName == b.ScaleName.View() && a.ChordRoot == b.ChordRoot.View() &&
         a.ChordName == b.ChordName.View() && a.FreeNotes == b.FreeNotes.View() &&
         a.IndentText == b.IndentText.View();
}

void RequireWrittenAsHeld(Rig& rig) {
  try {
    korvu::ExitSequence(rig.program);
  } catch (const platform::ProgramExit& done) {
    Require(done.Status == 0);
  }
  korvu::State reread;
  korvu::SetDefaults(reread);
  const std::string written = rig.dir.Read("KORVU.DAT");
  BytesSource bytes(written);
  korvu::ReadSettingsFields(bytes, reread);
  Require(SameSaved(reread, rig.program));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Rig rig;
  rig.dir.Write("KORVU.DAT", std::string_view(reinterpret_cast<const char*>(data), size));
  // Every menu returns: the run ends waiting at the main menu.
  Require(!rig.Run(Keys()).has_value());
  Require(korvu::test::NamesOfTheSpelling(rig.program));
  // One toggle: the run ends in the other spelling from the one it started in.
  Require(korvu::test::SameScreen(rig, CleanRun(!rig.program.UseFlats), ShowsTheTuning));
  RequirePlainText(rig.printer.printed);
  RequirePlainText(rig.dir.Read("DEFAULT.NAM"));
  RequireWrittenAsHeld(rig);
  return 0;
}
