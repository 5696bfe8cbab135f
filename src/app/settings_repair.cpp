#include "app/settings_repair.h"

#include <string_view>

#include "app/defaults.h"
#include "fretboard/neck.h"
#include "fretboard/notes.h"
#include "platform/letter_case.h"

namespace korvu {

namespace {

// The name in the spelling read, respelled when it is a name of the other one;
// false when it is no note name at all.
bool SpellName(NoteName& name, const State& s) {
  const NoteTable& spelling = SpellingTable(s);
  const NoteTable& other = OtherSpellingTable(s);
  if (IsNameOf(name, spelling)) return true;
  if (!IsNameOf(name, other)) return false;
  RespellName(name, other, spelling);
  return true;
}

// An editor that strips trailing blanks leaves a natural note at a line's end
// as its letter alone.
template <int N>
void RestoreTrailingBlank(PString<N>& line) {
  if (line.Length() % 2 == 1 && line.Length() < N) line.Append(' ');
}

// An editor may have changed the letters' case: "g " -> "G ", "eb" and "EB" -> "Eb".
void ReadInEitherCase(NoteName& name) {
  if (name.Length() != NoteName::Max()) return;
  name[1] = platform::UpperCase(name[1]);
  if (name[2] == 'B') name[2] = 'b';
}

void MendName(NoteName& name, const NoteName& startValue, const State& s) {
  RestoreTrailingBlank(name);
  ReadInEitherCase(name);
  if (!SpellName(name, s)) name = startValue;
}

// Only whole cells count; a name kept twice would be deleted only once by the
// Notes menu's toggle.
void MendFreeNotes(State& s) {
  RestoreTrailingBlank(s.FreeNotes);
  NoteList kept;
  for (int i = 1; i < s.FreeNotes.Length(); i += 2) {
    NoteName cell(s.FreeNotes.Copy(i, 2));
    ReadInEitherCase(cell);
    if (SpellName(cell, s) && kept.Pos(cell) == 0) kept.Append(cell);
  }
  s.FreeNotes = kept;
}

// A label is shown and printed as it stands, and the indentation printed
// before every line of a report, so neither may hold what the console or the
// printer would act on.
template <int N>
void DropControls(PString<N>& label) {
  PString<N> shown;
  for (const char c : label.View()) {
    if (static_cast<unsigned char>(c) >= ' ') shown.Append(c);
  }
  label = shown;
}

}  // namespace

void RepairSettings(State& s) {
  State start;
  SetDefaults(start);
  SetStandardTuning(start);
  for (int string = 1; string <= 6; ++string) MendName(s.Tuning[string], start.Tuning[string], s);
  MendName(s.KeyTonic, start.KeyTonic, s);
  MendName(s.ChordRoot, start.ChordRoot, s);
  MendFreeNotes(s);
  DropControls(s.IndentText);
  DropControls(s.ScaleName);
  DropControls(s.ChordName);
}

}  // namespace korvu
