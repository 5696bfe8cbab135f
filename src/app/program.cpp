/*
 * Runs the program from a menu table that holds screen rows, keys, texts and actions. Start-up
 * prepares the console, the state and the printer before the first pass; a pass then resets the
 * view to the chromatic scale, draws, reads a key and calls the matching action. Actions return to
 * the loop, except the exit, whose exception ends it.
 */
#include "app/program.h"

#include <array>
#include <string_view>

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

struct MainMenuEntry {
  int Row;  // 0: a key the menu does not show
  char Key;
  std::string_view Label;
  std::string_view Text;
  void (*Action)(Program&);
};

// Gives the call the signature that the table's Action pointer needs.
void ToggleSpellingAction(Program& p) {
  ToggleSpelling(p);
}
void ExitAction(Program& p) {
  ExitSequence(p);
}

// The rows are set by hand: items take 9 to 15, between the separators at 8 and 16, with the
// prompt at 17. Another shown entry means moving the lower separator, the prompt and
// MainMenuChoiceRow together.
constexpr std::array<MainMenuEntry, 9> MainMenu = {{
    {9, '1', "1  ", "TUNING", TuningMenu},
    {10, '2', "2  ", "KEY", KeyMenu},
    {11, '3', "3  ", "CHORD", ChordMenu1},
    {12, '4', "4  ", "NOTES", NotesMenu},
    {13, '5', "5  ", "SHARPS/FLATS", ToggleSpellingAction},
    {14, 'S', "S  ", "SAVE Current Fretboard", SaveMenu},
    {15, 'X', "X  ", "EXIT from Program", ExitAction},
    {0, '+', "", "", EditCursorChar},
    {0, '>', "", "", EditIndent},
}};

// Built from the whole table, so '+' and '>' are accepted although their row is 0.
constexpr auto MainMenuKeys = KeysOf(MainMenu);

void DrawMainMenu(Program& p) {
  p.Con.GotoXY(MenuColumn, 7);
  UseNormalColours(p);
  p.Con.Write("MAIN MENU     ");
  UseHighlightColours(p);
  p.Con.Write(p.ViewTitle);
  // Wipes what a longer title may have left on the row.
  p.Con.ClrEol();
  DrawMenuSeparator(p, 8);
  for (const MainMenuEntry& entry : MainMenu) {
    if (entry.Row != 0) DrawMenuItem(p, entry.Row, entry.Label, entry.Text);
  }
  DrawMenuSeparator(p, 16);
  DrawChoiceRow(p, 17);
}

}  // namespace

void StartUp(Program& p) {
  p.Con.RecordTextMode();
  p.Con.TextBackground(0);
  p.Con.ClrScr();
  // The colour scheme must be set before the Use...Colours calls below rely on it.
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
  SetStartUpValues(p, p.Dir);
  p.PrinterFile.Prepare();
  DrawTitleHeader(p);
  DrawNeckFrame(p);
}

// Defaults and tuning go first because ReadSettings leaves the state alone when there is no file
// to open. The spelling is looked at last, since the file may change it.
void SetStartUpValues(State& s, platform::WorkDir& dir) {
  SetDefaults(s);
  SetStandardTuning(s);
  ReadSettings(dir, s);
  if (!s.UseFlats) s.CurrentTable = s.SharpTable;
}

void MainMenuPass(Program& p) {
  // Needed on every pass, since a submenu may have left its own chart in the rows.
  SetChromaticView(p);
  DrawNeck(p, p.CurrentTable);
  SelectMainRegion(p);
  DrawStatusPanel(p, p.CurrentTable);
  DrawMainMenu(p);
  p.MainMenuKey = ReadMenuKey(p, MainMenuKeys);
  for (const MainMenuEntry& entry : MainMenu) {
    if (entry.Key == p.MainMenuKey) entry.Action(p);
  }
}

// Files are closed and settings written while the program still owns the screen; nothing after the
// call runs in the menu loop.
void ExitSequence(Program& p) {
  if (p.ReportFileOpen) p.ReportFile.Close();
  p.PrinterFile.Close();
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
