// What the Key menu and the chord menus share: the set on show, the heading,
// the note row and the type rows, entering the tonic or root, choosing a type
// by its digit and the arrow keys.
#pragma once

#include <span>
#include <string_view>

#include "fretboard/note_set.h"
#include "screen/layout.h"
#include "screen/program.h"
#include "state/state.h"

namespace korvu {

// One such menu: the set it shows, its texts and its rows.
struct NoteSetMenu {
  const NoteSetKind& Kind;
  std::span<const NoteSetType> Types;  // the ones listed, under the digits from "1"
  std::string_view Heading;            // before the note and the label
  void (*HeadingTail)(Program& p);     // the colours the rest of the heading row is cleared in
  std::string_view NoteText;           // of the row of the note
  std::string_view NotePrompt;         // over the CHOICE prompt while the note is entered
  std::span<const MenuItem> Closing;   // the rows after the types, labels seven wide
  std::string_view IdleKeys;           // taken, and followed by nothing but the next pass
};

// The row after the closing separator: the note's row, the types, the
// closing rows and the separator come before it.
constexpr int NoteSetPromptRow(const NoteSetMenu& menu) {
  return FirstMenuRow + static_cast<int>(menu.Types.size() + menu.Closing.size()) + 2;
}

// Passes until a closing row's key goes back; in each the set is built and
// shown, the menu drawn, and one key read into MenuKey and acted on.
void RunNoteSetMenu(Program& p, const NoteSetMenu& menu);

}  // namespace korvu
