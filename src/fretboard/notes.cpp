/*
 * Keeps note names in step with the sharp or flat spelling and does pitch arithmetic by position
 * in a string. Each name fills two characters, so a semitone is two positions. Names start at odd
 * positions in the tables but at even ones in ChromaticRow, whose leading blank shifts them by
 * one.
 */
#include "fretboard/notes.h"

namespace korvu {

const NoteTable& SpellingTable(const State& s) {
  return s.UseFlats ? s.FlatTable : s.SharpTable;
}

const NoteTable& OtherSpellingTable(const State& s) {
  return s.UseFlats ? s.SharpTable : s.FlatTable;
}

bool IsNameOf(std::string_view name, const NoteTable& table) {
  // Pos gives 0 for an absent name, which fails the odd test too. In the sharp table "#B" is found
  // at 4, astride two cells, and is rejected.
  return name.size() == 2 && table.Pos(name) % 2 == 1;
}

void BuildChromaticRow(State& s) {
  // One blank and three copies of 24 characters.
  s.ChromaticRow.SetLength(73);
  s.ChromaticRow[1] = ' ';
  ClearIntervalMask(s);
  const NoteTable& table = SpellingTable(s);
  for (int copy = 0; copy < 3; ++copy) {
    for (int i = 1; i <= 24; ++i) s.ChromaticRow[1 + 24 * copy + i] = table[i];
  }
}

void ClearIntervalMask(State& s) {
  s.IntervalMask.SetLength(12);
  for (int k = 1; k <= 12; ++k) s.IntervalMask[k] = MaskEmpty;
}

bool MarksAnInterval(const State& s) {
  return s.IntervalMask.Pos(std::string_view(&MaskMarker, 1)) != 0;
}

void RespellName(NoteName& name, const NoteTable& from, const NoteTable& to) {
  if (!IsNameOf(name, from)) return;
  const int p = from.Pos(name.View());
  // Both tables list the pitches in the same order, so a position carries over: "A#" and "Bb" both
  // start at 3.
  name[1] = to[p];
  name[2] = to[p + 1];
}

void ToggleSpelling(State& s) {
  // The flag flips first, so the "other" table below is the spelling the names are still in.
  // ChromaticRow is not rebuilt here; until BuildChromaticRow runs, RowPosition returns 0 for
  // names respelled with a new accidental.
  s.UseFlats = !s.UseFlats;
  s.CurrentTable = SpellingTable(s);
  const NoteTable& from = OtherSpellingTable(s);
  const NoteTable& to = s.CurrentTable;
  RespellName(s.KeyTonic, from, to);
  RespellName(s.ChordRoot, from, to);
  for (int string = 1; string <= 6; ++string) RespellName(s.Tuning[string], from, to);
  for (int i = 1; i < s.FreeNotes.Length(); i += 2) {
    NoteName cell(s.FreeNotes.Copy(i, 2));
    RespellName(cell, from, to);
    s.FreeNotes[i] = cell[1];
    s.FreeNotes[i + 1] = cell[2];
  }
}

int RowPosition(const State& s, std::string_view name) {
  const int p = s.ChromaticRow.Pos(name);
  return name.size() == 2 && p % 2 == 0 && p <= 24 ? p : 0;
}

void StepSemitone(const State& s, NoteName& name, int step) {
  constexpr int TwelfthName = 24;
  const int at = RowPosition(s, name.View());
  // Stepping up from 24 reads 26, the "A " of the second copy; stepping down from 2 wraps to 24.
  const int to = step > 0 ? at + 2 : (at <= 2 ? TwelfthName : at - 2);
  name = s.ChromaticRow.Copy(to, 2);
}

}  // namespace korvu
