// The five scale types and the notes, interval mask and titles of a key.
#pragma once

#include <array>
#include <string_view>

#include "fretboard/note_set.h"
#include "state/state.h"

namespace korvu {

inline constexpr int ScaleCells = 7;

// In this order the label is looked up, the Key menu lists the types (the
// first under key "1") and the arrow keys cycle through them.
inline constexpr std::array<NoteSetType, 5> ScaleTypes = {{
    {"Major",
     "Major Key",
     7,
     {0, 2, 4, 5, 7, 9, 11},
     {"1", "2", "3", "4", "5", "6", "7"},
     {"major", "maj"}},
    {"Minor (Natural)",
     "Natural Minor",
     7,
     {0, 2, 3, 5, 7, 8, 10},
     {"1", "2", "b3", "4", "5", "b6", "b7"},
     {"minor", "min", "m", "natural"}},
    {"Minor (Harmonic)",
     "Harmonic Minor",
     7,
     {0, 2, 3, 5, 7, 8, 11},
     {"1", "2", "b3", "4", "5", "b6", "7"},
     {"harmonic"}},
    {"Minor (Melodic)",
     "Melodic Minor",
     7,
     {0, 2, 3, 5, 7, 9, 11},
     {"1", "2", "b3", "4", "5", "6", "7"},
     {"melodic"}},
    // The Blues scale leaves its seventh cell blank.
    {"Blues", "Blues", 6, {0, 3, 5, 6, 7, 10}, {"1", "b3", "4", "b5", "5", "b7"}, {"blues"}},
}};
static_assert(TypesFit(ScaleTypes, ScaleCells));

// TonicPosition, ScaleNotes, IntervalMask, ViewTitle and ViewNotes from
// KeyTonic and ScaleName. A tonic that is not a name of the current spelling
// (TonicPosition 0), or an unknown label, gives a key of no notes: fourteen
// blanks and an unmarked mask.
void BuildScale(State& s);

inline constexpr NoteSetKind KeyKind = {
    .Build = BuildScale,
    .Note = &State::KeyTonic,
    .Label = &State::ScaleName,
    .Types = ScaleTypes,
    .Cells = ScaleCells,
    .View = ChartView::Key,
    .TitleLabel = "Key:       ",
};

}  // namespace korvu
