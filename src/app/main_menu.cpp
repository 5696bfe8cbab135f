/*
 * Runs the interactive program: start-up fills the state and draws the fixed frame, then each pass
 * redraws the neck and menu, reads a key and acts on it. The loop has no end of its own; the exit
 * sequence or a failure leaves it by an exception.
 */
#include "app/main_menu.h"

#include <array>
#include <cstddef>
#include <span>

#include "app/preferences.h"
#include "app/settings.h"
#include "chords/chord_menus.h"
#include "fretboard/neck.h"
#include "fretboard/neck_display.h"
#include "fretboard/notes.h"
#include "fretboard/save_menu.h"
#include "fretboard/tuning_menu.h"
#include "platform/runtime_error.h"
#include "scales/key_menu.h"
#include "scales/notes_menu.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

// The menu never goes back: X leaves the program.
constexpr std::array<MenuItem, 9> MainMenu = {{
    {"1", "1  ", "TUNING", StayAfter<TuningMenu>},
    {"2", "2  ", "KEY", StayAfter<KeyMenu>},
    {"3", "3  ", "CHORD", StayAfter<ChordMenu1>},
    {"4", "4  ", "NOTES", StayAfter<NotesMenu>},
    {"5", "5  ", "SHARPS/FLATS", StayAfter<ToggleSpelling>},
    {"S", "S  ", "SAVE Current Fretboard", StayAfter<SaveMenu>},
    {"X", "X  ", "EXIT from Program", StayAfter<ExitSequence>},
    {"+", "", "", StayAfter<EditCursorChar>},
    {">", "", "", StayAfter<EditIndent>},
}};
// The keys after these rows are read but not shown.
constexpr std::size_t ShownRows = 7;
// With seven rows shown, this holds only while FirstMenuRow is 9. Showing another row means moving
// the prompt's row as well.
static_assert(MainMenuChoiceRow == FirstMenuRow + static_cast<int>(ShownRows) + 1);

// Built from the whole table, so "+" and ">" are accepted though never drawn.
constexpr MenuKeys MainMenuKeys = KeysOf(MainMenu);

void DrawMainMenu(Program& p) {
  DrawMenuHeading(p, "MAIN MENU     ", p.ViewTitle, UseHighlightColours);
  DrawMenuEnd(p, DrawMenuItems(p, FirstMenuRow, std::span(MainMenu).first<ShownRows>()));
}

}  // namespace

void StartUp(Program& p) {
  p.Con.RecordTextMode();
  p.Con.TextBackground(0);
  p.Con.ClrScr();
  InitColourScheme(p);
  SelectMainRegion(p);
  UseNormalColours(p);
  p.Con.ClrScr();
  SelectFretNumberRegion(p);
  UseBoardColours(p);
  p.Con.ClrScr();
  SelectNeckRegion(p);
  UseBoardColours(p);
  p.Con.ClrScr();
  UseNormalColours(p);
  SelectMainRegion(p);
  p.Con.SetDirectVideo(true);
  // Before the printer, which needs the settings file's name that the defaults fill in.
  SetStartUpValues(p, p.Dir);
  p.Printer.Prepare(p.SettingsFileName);
  DrawTitleHeader(p);
  DrawNeckFrame(p);
}

void SetStartUpValues(State& s, platform::WorkDir& dir) {
  SetDefaults(s);
  SetStandardTuning(s);
  ReadSettings(dir, s);
  // Repeated after the defaults chose flats, because the file may have changed UseFlats.
  s.CurrentTable = SpellingTable(s);
}

void MainMenuPass(Program& p) {
  // Each pass starts again from the chromatic view, whatever the last menu showed.
  SetChromaticView(p);
  DrawNeck(p, p.CurrentTable);
  SelectMainRegion(p);
  DrawStatusPanel(p, p.CurrentTable);
  DrawMainMenu(p);
  p.MainMenuKey = ReadMenuKey(p, MainMenuKeys);
  ActOnMenuKey(p, MainMenu, p.MainMenuKey);
}

void ExitSequence(Program& p) {
  if (p.ReportFileOpen) p.ReportFile.Close();
  p.Printer.Close();
  // If this throws, the lines below are skipped and main's handler restores the screen.
  WriteSettings(p);
  p.Con.RestoreTextMode();
  p.Con.TextBackground(0);
  p.Con.ClrScr();
  throw platform::ProgramExit{0};
}

void RunKorvu(Program& p) {
  StartUp(p);
  for (;;) MainMenuPass(p);
}

}  // namespace korvu
