#include "scales/notes_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/save_menu.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

// "-", the note letters, "R" and "S".
constexpr auto AcceptedKeys = [] {
  PString<static_cast<int>(NoteLetters.size()) + 3> keys("-");
  keys.Append(NoteLetters);
  keys.Append("RS");
  return keys;
}();

constexpr std::array<MenuLine, 4> MenuLines = {{
    {"A-G  ", "ADD/DELETE a Note"},
    {" -   ", "CLEAR All Notes"},
    {" S   ", "SAVE Current Fretboard"},
    {" R   ", "RETURN to Main Menu"},
}};

constexpr int FirstItemRow = 9;
// The row after the closing separator.
constexpr int PromptRow = FirstItemRow + static_cast<int>(MenuLines.size()) + 1;
static_assert(PromptRow == 14);

void ShowNotes(Program& p) {
  SetFreeNotesView(p);
  ShowNoteList(p, p.FreeNotes);
}

void DrawMenu(Program& p) {
  p.Con.GotoXY(MenuColumn, 7);
  UseNormalColours(p);
  p.Con.Write("NOTES MENU");
  p.Con.ClrEol();
  DrawMenuSeparator(p, 8);
  int row = FirstItemRow;
  for (const MenuLine& line : MenuLines) DrawMenuItem(p, row++, line.Label, line.Text);
  DrawMenuSeparator(p, row);
  DrawChoiceRow(p, PromptRow);
}

void EnterNote(Program& p, char letter) {
  p.Con.GotoXY(MenuColumn, PromptRow);
  UseHighlightColours(p);
  p.Con.Write("Note to Add/Delete = ");
  ReadNoteFromLetter(p, p.ToggleNote, letter);
}

// Every name starts with a capital and nothing else in the list is one, so the
// search can only find the note at the start of a cell.
void ToggleFreeNote(Program& p) {
  const int at = p.FreeNotes.Pos(p.ToggleNote.View());
  if (at != 0) {
    p.FreeNotes.Delete(at, 2);
  } else {
    p.FreeNotes.Append(p.ToggleNote.View());
  }
}

}  // namespace

void SetFreeNotesView(State& s) {
  s.ViewKind = ChartView::Notes;
  s.ViewTitle = "Notes:     ";
  s.ViewTitle.Append(s.FreeNotes.View());
  s.ViewNotes = s.FreeNotes.View();
}

void NotesMenu(Program& p) {
  for (;;) {
    ShowNotes(p);
    DrawMenu(p);
    p.MenuKey = ReadMenuKey(p, AcceptedKeys);
    const char key = p.MenuKey;
    if (key == 'R') return;
    if (key == '-') {
      p.FreeNotes = "";
    } else if (key == 'S') {
      SaveMenu(p);
    } else if (NoteLetters.find(key) != std::string_view::npos) {
      EnterNote(p, key);
      ToggleFreeNote(p);
    }
  }
}

}  // namespace korvu
