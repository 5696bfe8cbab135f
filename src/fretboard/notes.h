// The two note tables, the spelling, and the chromatic row that all pitch
// arithmetic goes through.
#pragma once

#include <string_view>

#include "state/state.h"

namespace korvu {

inline constexpr std::string_view SharpTableText = "A A#B C C#D D#E F F#G G#";
inline constexpr std::string_view FlatTableText = "A BbB C DbD EbE F GbG Ab";

// The table of the spelling UseFlats asks for, and the table of the other one.
const NoteTable& SpellingTable(const State& s);
const NoteTable& OtherSpellingTable(const State& s);

// Whether a two-character name is one of the table's: it starts at one of its
// cells, never astride two.
bool IsNameOf(std::string_view name, const NoteTable& table);

// A space, then three copies of the table of the current spelling; clears the mask.
void BuildChromaticRow(State& s);

// All twelve positions of IntervalMask unmarked.
void ClearIntervalMask(State& s);
// Whether IntervalMask marks any interval.
bool MarksAnInterval(const State& s);

// Switches between sharps and flats and respells every stored name.
void ToggleSpelling(State& s);

// The same pitch in the other table; a name not found at a cell of `from` is left as it is.
void RespellName(NoteName& name, const NoteTable& from, const NoteTable& to);

// The first position of a two-character name in the chromatic row when it is a
// name of the current spelling (2 to 24), otherwise 0.
int RowPosition(const State& s, std::string_view name);

// One semitone up (step 1) or down (step -1) out of the chromatic row. A name
// that is not one of the current spelling counts as lying just below "A ".
void StepSemitone(const State& s, NoteName& name, int step);

}  // namespace korvu
