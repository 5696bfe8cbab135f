#include "scales/key_menu.h"

#include <array>

#include "fretboard/note_set_menu.h"
#include "scales/scale.h"

namespace korvu {

namespace {

constexpr std::array<ClosingLine, 2> ClosingLines = {{
    {'S', "SAVE Current Fretboard"},
    {'R', "RETURN to Main Menu"},
}};

constexpr NoteSetMenu Menu = {
    .Kind = KeyKind,
    .Types = ScaleTypes,
    .Heading = "KEY MENU    Key: ",
    .HeadingEndsInNormal = false,
    .NoteText = "CHANGE Tonic",
    .NotePrompt = "Tonic = ",
    .Closing = ClosingLines,
    .IdleKeys = std::string_view(&platform::Tab, 1),
};
static_assert(NoteSetPromptRow(Menu) == 18);

}  // namespace

void KeyMenu(Program& p) {
  for (;;) {
    NoteSetMenuPass(p, Menu);
    if (p.MenuKey == 'R') return;
  }
}

}  // namespace korvu
