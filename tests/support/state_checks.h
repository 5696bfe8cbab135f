// What the fuzzers require of the state after any input, and how they fail.
#pragma once

#include <cstdlib>

#include "fretboard/notes.h"
#include "state/state.h"

namespace korvu::test {

// A fuzzer's check: a failure ends the run at once, where the fuzzer reports it.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

// The table in force is the one of the spelling, and every stored name (the
// tuning, the tonic, the root and each free note) is one of its names.
inline bool NamesOfTheSpelling(const State& s) {
  const NoteTable& table = SpellingTable(s);
  bool names = s.CurrentTable == table.View() && IsNameOf(s.KeyTonic, table) &&
               IsNameOf(s.ChordRoot, table) && s.FreeNotes.Length() % 2 == 0;
  for (int string = 1; string <= 6; ++string) names = names && IsNameOf(s.Tuning[string], table);
  for (int i = 1; i < s.FreeNotes.Length(); i += 2) {
    names = names && IsNameOf(s.FreeNotes.Copy(i, 2), table);
  }
  return names;
}

}  // namespace korvu::test
