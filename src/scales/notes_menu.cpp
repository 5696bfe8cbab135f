/*
 * Runs a menu that adds and deletes notes in FreeNotes, one string of two-character cells. Each
 * pass rebuilds the view from that string, draws the menu and acts on one key, so the note actions
 * only change the string and the next pass shows the result.
 */
#include "scales/notes_menu.h"

#include <array>
#include <string_view>

#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/save_menu.h"
#include "scales/free_notes.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

bool ToggleFreeNote(Program& p, char letter);
bool ClearFreeNotes(Program& p, char key);

constexpr std::array<MenuItem, 4> MenuItems = {{
    {NoteLetters, "A-G  ", "ADD/DELETE a Note", ToggleFreeNote},
    {"-", " -   ", "CLEAR All Notes", ClearFreeNotes},
    {"S", " S   ", "SAVE Current Fretboard", StayAfter<SaveMenu>},
    {"R", " R   ", "RETURN to Main Menu", GoBack},
}};
constexpr MenuKeys AcceptedKeys = KeysOf(MenuItems);

// The items fill rows 9 to 12, the separator takes 13 and the choice row 14, which EnterNote
// clears for its own prompt.
constexpr int PromptRow = FirstMenuRow + static_cast<int>(MenuItems.size()) + 1;
static_assert(PromptRow == 14);

void ShowNotes(Program& p) {
  SetFreeNotesView(p);
  ShowNoteList(p, p.FreeNotes);
}

void DrawMenu(Program& p) {
  DrawMenuHeading(p, "NOTES MENU", {}, UseNormalColours);
  DrawMenuEnd(p, DrawMenuItems(p, FirstMenuRow, MenuItems));
}

void EnterNote(Program& p, char letter) {
  TakeChoiceRow(p, PromptRow);
  UseHighlightColours(p);
  p.Con.Write("Note to Add/Delete = ");
  ReadNoteFromLetter(p, p.ToggleNote, letter);
}

// Every name starts with a capital and nothing else in the list is one, so the
// search can only find the note at the start of a cell.
bool ToggleFreeNote(Program& p, char letter) {
  EnterNote(p, letter);
  const int at = p.FreeNotes.Pos(p.ToggleNote.View());
  // Pos counts from 1, so 0 means the note is not in the list; it then goes on the end, in order
  // of entry.
  if (at != 0) {
    p.FreeNotes.Delete(at, 2);
  } else {
    p.FreeNotes.Append(p.ToggleNote.View());
  }
  return false;
}

bool ClearFreeNotes(Program& p, char /*key*/) {
  p.FreeNotes = "";
  return false;
}

}  // namespace

void NotesMenu(Program& p) {
  for (;;) {
    ShowNotes(p);
    DrawMenu(p);
    p.MenuKey = ReadMenuKey(p, AcceptedKeys);
    if (ActOnMenuKey(p, MenuItems, p.MenuKey)) return;
  }
}

}  // namespace korvu
