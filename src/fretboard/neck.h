// The tuning and the text of the neck: which cell of which fret shows a note.
#pragma once

#include <string_view>

#include "state/state.h"

namespace korvu {

void SetStandardTuning(State& s);
void SetLeftHandTuning(State& s);

// The six tuning names run together, string 6 first, as the status panel and
// the report show them.
PString<12> TuningText(const State& s);

// A cell whose note is not on show, and the gap between two cells of a neck row.
inline constexpr std::string_view NoNote = ". ";
inline constexpr std::string_view CellGap = "  ";

// The position of a string's cell in a neck row, string 6 first.
constexpr int CellStart(int string) {
  return 1 + (6 - string) * static_cast<int>(NoNote.size() + CellGap.size());
}
constexpr std::string_view CellOf(const NeckRow& row, int string) {
  return row.Copy(CellStart(string), static_cast<int>(NoNote.size()));
}

// MarkedRow: the chromatic row with every cell whose note is not in the list as ". ".
void MarkNotes(State& s, std::string_view list);
// The twelve fret rows from MarkedRow and the tuning.
void BuildFretRows(State& s);
// The open strings: each tuning name that occurs in the list, ". " for the others.
void BuildOpenRow(State& s, std::string_view list);
// The chart of a list: MarkNotes, BuildOpenRow and BuildFretRows.
void BuildNeck(State& s, std::string_view list);
// What the main menu shows: the chromatic scale in the current spelling, with
// ChromaticRow rebuilt and the interval mask cleared.
void SetChromaticView(State& s);

}  // namespace korvu
