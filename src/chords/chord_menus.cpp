/*
 * Offers the chord types over two menus that run through the same RunNoteSetMenu and differ only
 * in types, heading and closing items. "M" opens the second from inside the first, so "R" there
 * comes back to the first.
 */
#include "chords/chord_menus.h"

#include <array>
#include <span>

#include "chords/chord.h"
#include "fretboard/note_set_menu.h"
#include "fretboard/save_menu.h"

namespace korvu {

namespace {

// Nine types fit the single-digit keys "1" to "9"; the other three start again at "1" on the
// second menu.
constexpr std::size_t Menu1TypeCount = 9;

constexpr std::array<MenuItem, 3> Menu1Closing = {{
    {"M", "   M   ", "MORE Chords", StayAfter<ChordMenu2>},
    {"S", "   S   ", "SAVE Current Fretboard", StayAfter<SaveMenu>},
    {"R", "   R   ", "RETURN to Main Menu", GoBack},
}};
constexpr std::array<MenuItem, 2> Menu2Closing = {{
    {"S", "   S   ", "SAVE Current Fretboard", StayAfter<SaveMenu>},
    {"R", "   R   ", "RETURN to Chord Menu 1", GoBack},
}};

constexpr NoteSetMenu ChordMenu(std::span<const NoteSetType> types, std::string_view heading,
                                std::span<const MenuItem> closing) {
  return {
      .Kind = ChordKind,
      .Types = types,
      .Heading = heading,
      .HeadingTail = UseNormalColours,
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
// The second menu has six types and one closing item fewer, so its prompt sits seven rows higher:
// 23 - 7 = 16.
static_assert(NoteSetPromptRow(Menu1) == 23 && NoteSetPromptRow(Menu2) == 16);

}  // namespace

void ChordMenu1(Program& p) {
  RunNoteSetMenu(p, Menu1);
}

void ChordMenu2(Program& p) {
  RunNoteSetMenu(p, Menu2);
}

}  // namespace korvu
