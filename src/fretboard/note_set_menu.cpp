#include "fretboard/note_set_menu.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "fretboard/neck_display.h"
#include "fretboard/note_entry.h"
#include "fretboard/notes.h"
#include "fretboard/save_menu.h"
#include "screen/colours.h"
#include "screen/layout.h"

namespace korvu {

namespace {

using platform::ExtendedKey;

// A label read from a settings file the program did not write may run to the
// region's edge, where the cursor would wrap and the clearing after it wipe
// the neck frame on the next row; it is shown cut before the last column.
void WriteLabelWithinRow(Program& p, std::string_view label) {
  const int room = MainRegion.Right - p.Con.WhereX();
  p.Con.Write(label.substr(0, static_cast<size_t>(std::max(0, room))));
}

void DrawHeading(Program& p, const NoteSetMenu& menu) {
  p.Con.GotoXY(MenuColumn, 7);
  UseNormalColours(p);
  p.Con.Write(menu.Heading);
  UseHighlightColours(p);
  p.Con.Write(p.*menu.Kind.Note);
  p.Con.Write(' ');
  WriteLabelWithinRow(p, p.*menu.Kind.Label);
  if (menu.HeadingEndsInNormal) UseNormalColours(p);
  p.Con.ClrEol();
}

void DrawMenu(Program& p, const NoteSetMenu& menu) {
  DrawHeading(p, menu);
  DrawMenuSeparator(p, 8);
  int row = NoteSetNoteRow;
  DrawMarkedMenuItem(p, row, UpDownMarker, " A-G  ", menu.NoteText);
  char digit = '1';
  for (const NoteSetType& type : menu.Types) {
    PString<6> key("  ?   ");
    key[3] = digit++;
    DrawMarkedMenuItem(p, ++row, LeftRightMarker, key, type.MenuText);
  }
  for (const ClosingLine& line : menu.Closing) {
    PString<7> key("   ?   ");
    key[4] = line.Key;
    DrawMenuItem(p, ++row, key, line.Text);
  }
  DrawMenuSeparator(p, ++row);
  DrawChoiceRow(p, NoteSetPromptRow(menu));
}

// Code 0, the idle keys, a digit for each type listed, the note letters and
// the closing keys.
PString<24> AcceptedKeys(const NoteSetMenu& menu) {
  PString<24> keys;
  keys.Append(ExtendedKey);
  keys.Append(menu.IdleKeys);
  for (std::size_t i = 0; i < menu.Types.size(); ++i) keys.Append(static_cast<char>('1' + i));
  keys.Append(NoteLetters);
  for (const ClosingLine& line : menu.Closing) keys.Append(line.Key);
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

void ActOnKey(Program& p, const NoteSetMenu& menu) {
  const char key = p.MenuKey;
  const auto digit = static_cast<std::size_t>(key - '1');
  if (NoteLetters.find(key) != std::string_view::npos) {
    EnterNote(p, menu, key);
  } else if (key >= '1' && digit < menu.Types.size()) {
    p.*menu.Kind.Label = menu.Types[digit].Label;
  } else if (key == 'S') {
    SaveMenu(p);
  } else if (key == ExtendedKey) {
    ActOnScanCode(p, menu);
  }
}

}  // namespace

void NoteSetMenuPass(Program& p, const NoteSetMenu& menu) {
  menu.Kind.Build(p);
  ShowNoteList(p, p.ViewNotes);
  DrawMenu(p, menu);
  p.MenuKey = ReadMenuKey(p, AcceptedKeys(menu));
  ActOnKey(p, menu);
}

}  // namespace korvu
