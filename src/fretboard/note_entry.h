// Typing a note: a letter and an accidental, echoed, normalised and spelled
// the way the tables are.
#pragma once

#include <string_view>

#include "screen/program.h"

namespace korvu {

// The letters a note name begins with, which the menus take as keys.
inline constexpr std::string_view NoteLetters = "ABCDEFG";

// The letter of a name that already holds one; Enter or Esc keeps the old
// letter and sets KeepNameFlag, so that the accidental is kept as well.
void ReadNoteLetter(Program& p, NoteName& name);
// Completes the letter with an accidental and leaves a name of the current
// spelling, shown in place of the keys typed.
void ReadAccidental(Program& p, NoteName& name);
void ReadNoteName(Program& p, NoteName& name);
// A letter and an accidental (a blank, "#" or "b") as a name of the current
// spelling: B#, E#, Cb and Fb, which neither table holds, become naturals.
void NormaliseNoteName(const State& s, NoteName& name);
// A note whose letter was the menu's key: the letter and an entry cell for its
// accidental at the cursor, in AccentColours, then ReadAccidental.
void ReadNoteFromLetter(Program& p, NoteName& name, char letter);

}  // namespace korvu
