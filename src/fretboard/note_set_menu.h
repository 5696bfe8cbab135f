// What the Key menu and the chord menus share: the set on show, the heading,
// the note row and the type rows, entering the tonic or root, choosing a type
// by its digit and the arrow keys.
#pragma once

#include <span>
#include <string_view>

#include "fretboard/note_set.h"
#include "screen/program.h"
#include "state/state.h"

namespace korvu {

// A row after the types: the key, shown as a seven-character label, and its text.
struct ClosingLine {
  char Key;
  std::string_view Text;
};

// One such menu: the set it shows, its texts and its rows.
struct NoteSetMenu {
  const NoteSetKind& Kind;
  std::span<const NoteSetType> Types;  // the ones listed, under the digits from "1"
  std::string_view Heading;            // on row 7, before the note and the label
  bool HeadingEndsInNormal;            // the rest of row 7 cleared in NormalColours, else in
                                       // HighlightColours as the note and the label are
  std::string_view NoteText;           // of the row of the note
  std::string_view NotePrompt;         // over the CHOICE prompt while the note is entered
  std::span<const ClosingLine> Closing;
  std::string_view IdleKeys;  // taken, and followed by nothing but the next pass
};

inline constexpr int NoteSetNoteRow = 9;

// The row after the closing separator.
constexpr int NoteSetPromptRow(const NoteSetMenu& menu) {
  return NoteSetNoteRow + static_cast<int>(menu.Types.size() + menu.Closing.size()) + 2;
}

// One pass: the set built and shown, the menu drawn, one key read into MenuKey
// and acted on. Closing keys other than "S" ("R", "M") are left to the menu.
void NoteSetMenuPass(Program& p, const NoteSetMenu& menu);

}  // namespace korvu
