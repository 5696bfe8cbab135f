#include "app/settings_repair.h"

#include <algorithm>
#include <string_view>

#include "app/program.h"
#include "fretboard/neck.h"
#include "fretboard/notes.h"

namespace korvu {

namespace {

// A name of a table starts at one of its cells, never astride two.
bool IsNameIn(std::string_view name, const NoteTable& table) {
  return name.size() == 2 && table.Pos(name) % 2 == 1;
}

// The name in the spelling read, respelled when it is a name of the other one;
// false when it is no note name at all.
bool SpellName(NoteName& name, const State& s) {
  const NoteTable& spelling = s.UseFlats ? s.FlatTable : s.SharpTable;
  const NoteTable& other = s.UseFlats ? s.SharpTable : s.FlatTable;
  if (IsNameIn(name, spelling)) return true;
  if (!IsNameIn(name, other)) return false;
  RespellName(name, other, spelling);
  return true;
}

void MendName(NoteName& name, const NoteName& startValue, const State& s) {
  if (!SpellName(name, s)) name = startValue;
}

// Only whole cells count; a name kept twice would be deleted only once by the
// Notes menu's toggle.
void MendFreeNotes(State& s) {
  NoteList kept;
  for (int i = 1; i < s.FreeNotes.Length(); i += 2) {
    NoteName cell(s.FreeNotes.Copy(i, 2));
    if (SpellName(cell, s) && kept.Pos(cell) == 0) kept.Append(cell);
  }
  s.FreeNotes = kept;
}

// The printer gets the indentation before every line, so only the spaces it
// begins with are an indentation; anything after them is dropped.
void MendIndent(State& s) {
  const std::string_view text = s.IndentText;
  s.IndentText.SetLength(static_cast<int>(std::min(text.find_first_not_of(' '), text.size())));
}

// The label is shown and printed as it stands, so the console must not act on
// any of it.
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
  MendIndent(s);
  DropControls(s.ScaleName);
  DropControls(s.ChordName);
}

}  // namespace korvu
