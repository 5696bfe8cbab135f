#include "fretboard/note_set_menu.h"

#include <array>
#include <cstdint>

#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/notes.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

using platform::ExtendedKey;

// A label read from a settings file the program did not write may run to the
// region's edge; the heading cuts it before the last column.
void DrawHeading(Program& p, const NoteSetMenu& menu) {
  PString<40> subject(p.*menu.Kind.Note);
  subject.Append(' ');
  subject.Append(p.*menu.Kind.Label);
  DrawMenuHeading(p, menu.Heading, subject, menu.HeadingTail);
}

void DrawMenu(Program& p, const NoteSetMenu& menu) {
  DrawHeading(p, menu);
  int row = FirstMenuRow;
  DrawMarkedMenuItem(p, row++, UpDownMarker, " A-G  ", menu.NoteText);
  char digit = '1';
  for (const NoteSetType& type : menu.Types) {
    PString<6> key("  ?   ");
    key[3] = digit++;
    DrawMarkedMenuItem(p, row++, LeftRightMarker, key, type.MenuText);
  }
  DrawMenuEnd(p, DrawMenuItems(p, row, menu.Closing));
}

// Code 0, the idle keys, a digit for each type listed, the note letters and
// the closing keys.
MenuKeys AcceptedKeys(const NoteSetMenu& menu) {
  MenuKeys keys;
  keys.Append(ExtendedKey);
  keys.Append(menu.IdleKeys);
  for (std::size_t i = 0; i < menu.Types.size(); ++i) keys.Append(static_cast<char>('1' + i));
  keys.Append(NoteLetters);
  keys.Append(KeysOf(menu.Closing));
  return keys;
}

void EnterNote(Program& p, const NoteSetMenu& menu, char letter) {
  p.Con.GotoXY(MenuColumn, NoteSetPromptRow(menu));
  UseHighlightColours(p);
  p.Con.Write(menu.NotePrompt);
  p.Con.ClrEol();
  ReadNoteFromLetter(p, p.*menu.Kind.Note, letter);
}

// Up and Down move the note by a semitone, Right and Left step the type.
void ActOnScanCode(Program& p, const NoteSetMenu& menu) {
  struct Arrow {
    std::uint8_t ScanCode;
    bool MovesNote;
    int Step;
  };
  constexpr std::array<Arrow, 4> Arrows = {{
      {platform::ScanUp, true, 1},
      {platform::ScanDown, true, -1},
      {platform::ScanRight, false, 1},
      {platform::ScanLeft, false, -1},
  }};
  const std::uint8_t scanCode = p.Con.ReadKey();
  p.ScanCode = static_cast<char>(scanCode);
  for (const Arrow& arrow : Arrows) {
    if (arrow.ScanCode != scanCode) continue;
    if (arrow.MovesNote) {
      StepSemitone(p, p.*menu.Kind.Note, arrow.Step);
    } else {
      StepType(p, menu.Kind, arrow.Step);
    }
  }
  p.MenuKey = ' ';
}

// The note letters, the type digits and the arrows are the core's own; the
// closing rows' keys are the menu's. True when the menu is to go back.
bool ActOnKey(Program& p, const NoteSetMenu& menu) {
  const char key = p.MenuKey;
  const auto digit = static_cast<std::size_t>(key - '1');
  if (NoteLetters.find(key) != std::string_view::npos) {
    EnterNote(p, menu, key);
  } else if (key >= '1' && digit < menu.Types.size()) {
    p.*menu.Kind.Label = menu.Types[digit].Label;
  } else if (key == ExtendedKey) {
    ActOnScanCode(p, menu);
  } else {
    return ActOnMenuKey(p, menu.Closing, key);
  }
  return false;
}

// One pass: the set built and shown, the menu drawn, one key read into MenuKey
// and acted on; true when the key was one of a closing row that goes back.
bool NoteSetMenuPass(Program& p, const NoteSetMenu& menu) {
  menu.Kind.Build(p);
  ShowNoteList(p, p.ViewNotes);
  DrawMenu(p, menu);
  p.MenuKey = ReadMenuKey(p, AcceptedKeys(menu));
  return ActOnKey(p, menu);
}

}  // namespace

void RunNoteSetMenu(Program& p, const NoteSetMenu& menu) {
  while (!NoteSetMenuPass(p, menu)) {
  }
}

}  // namespace korvu
