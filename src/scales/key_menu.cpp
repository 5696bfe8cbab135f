/*
 * Describes the key menu as one constant table, which KeyMenu hands to the shared note-set menu to
 * run.
 */
#include "scales/key_menu.h"

#include <array>

#include "fretboard/note_set_menu.h"
#include "fretboard/save_menu.h"
#include "scales/scale.h"

namespace korvu {

namespace {

// S leaves the menu open, because StayAfter returns false after saving; R ends it, because GoBack
// returns true.
constexpr std::array<MenuItem, 2> ClosingLines = {{
    {"S", "   S   ", "SAVE Current Fretboard", StayAfter<SaveMenu>},
    {"R", "   R   ", "RETURN to Main Menu", GoBack},
}};

constexpr NoteSetMenu Menu = {
    .Kind = KeyKind,
    .Types = ScaleTypes,
    .Heading = "KEY MENU    Key: ",
    .HeadingTail = UseHighlightColours,
    .NoteText = "CHANGE Tonic",
    .NotePrompt = "Tonic = ",
    .Closing = ClosingLines,
    .IdleKeys = std::string_view(&platform::Tab, 1),
};
static_assert(NoteSetPromptRow(Menu) == 18);

}  // namespace

void KeyMenu(Program& p) {
  RunNoteSetMenu(p, Menu);
}

}  // namespace korvu
