#include "chords/chord_menus.h"

#include <array>
#include <span>

#include "chords/chord.h"
#include "fretboard/note_set_menu.h"

namespace korvu {

namespace {

constexpr std::size_t Menu1TypeCount = 9;

constexpr std::array<ClosingLine, 3> Menu1Closing = {{
    {'M', "MORE Chords"},
    {'S', "SAVE Current Fretboard"},
    {'R', "RETURN to Main Menu"},
}};
constexpr std::array<ClosingLine, 2> Menu2Closing = {{
    {'S', "SAVE Current Fretboard"},
    {'R', "RETURN to Chord Menu 1"},
}};

constexpr NoteSetMenu ChordMenu(std::span<const NoteSetType> types, std::string_view heading,
                                std::span<const ClosingLine> closing) {
  return {
      .Kind = ChordKind,
      .Types = types,
      .Heading = heading,
      .HeadingEndsInNormal = true,
      .NoteText = "CHANGE Root",
      .NotePrompt = "Root = ",
      .Closing = closing,
      .IdleKeys = "",
  };
}

constexpr NoteSetMenu Menu1 = ChordMenu(std::span(ChordTypes).first<Menu1TypeCount>(),
                                        "CHORD MENU 1   Chord: ", Menu1Closing);
constexpr NoteSetMenu Menu2 = ChordMenu(std::span(ChordTypes).subspan<Menu1TypeCount>(),
                                        "CHORD MENU 2   Chord: ", Menu2Closing);
static_assert(NoteSetPromptRow(Menu1) == 23 && NoteSetPromptRow(Menu2) == 16);

}  // namespace

void ChordMenu1(Program& p) {
  for (;;) {
    NoteSetMenuPass(p, Menu1);
    if (p.MenuKey == 'R') return;
    if (p.MenuKey == 'M') ChordMenu2(p);
  }
}

void ChordMenu2(Program& p) {
  for (;;) {
    NoteSetMenuPass(p, Menu2);
    if (p.MenuKey == 'R') return;
  }
}

}  // namespace korvu
