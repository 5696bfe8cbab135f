// What the builders' tests share: a state in either spelling, and an
// independent model of a note set read off the twelve semitones.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "fretboard/notes.h"

namespace korvu::test {

// The defaults in the spelling asked for, with the chromatic row built.
inline State SpelledState(bool useFlats) {
  State s;
  SetDefaults(s);
  s.UseFlats = useFlats;
  s.CurrentTable = SpellingTable(s);
  BuildChromaticRow(s);
  return s;
}

// The mask as the status panel draws it, with "X" for a marked interval.
inline std::string MaskShown(const State& s) {
  std::string shown(s.IntervalMask.View());
  for (char& c : shown) c = c == MaskMarker ? 'X' : c;
  return shown;
}

// The two-cell name of a pitch class (A = 0) in a note table.
inline std::string_view NameOf(std::string_view table, int pitch) {
  return table.substr(2 * static_cast<std::size_t>(pitch % 12), 2);
}

// The cells a set must hold: the semitones marked "X" in the mask, in rising
// order from the root (pitch class, A = 0), each named from the table, padded
// with blank cells to the given number.
inline std::string NotesOfMask(std::string_view table, int root, std::string_view mask, int cells) {
  std::string notes;
  for (int semitones = 0; semitones < 12; ++semitones) {
    if (mask[static_cast<size_t>(semitones)] != 'X') continue;
    notes += NameOf(table, root + semitones);
  }
  notes.resize(2 * static_cast<std::size_t>(cells), ' ');
  return notes;
}

}  // namespace korvu::test
