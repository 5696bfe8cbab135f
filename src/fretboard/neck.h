// The tuning and the text of the neck: which cell of which fret shows a note.
#pragma once

#include <string_view>

#include "state/state.h"

namespace korvu {

void SetStandardTuning(State& s);
void SetLeftHandTuning(State& s);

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
