// The twelve chord types and the notes, interval mask and titles of a chord.
#pragma once

#include <array>
#include <string_view>

#include "fretboard/note_set.h"
#include "state/state.h"

namespace korvu {

inline constexpr int ChordCells = 5;

// In this order the label is looked up, the menus list the types (nine on the
// first, three on the second, each from key "1") and the arrow keys cycle
// through them.
inline constexpr std::array<NoteSetType, 12> ChordTypes = {{
    {"Major", "Major Chord", 3, {0, 4, 7}, {"1", "3", "5"}, {"major", "maj"}},
    {"Minor", "Minor Chord", 3, {0, 3, 7}, {"1", "b3", "5"}, {"minor", "min", "m"}},
    {"Dominant 7th", "Dominant 7th", 4, {0, 4, 7, 10}, {"1", "3", "5", "b7"}, {"7", "dom7"}},
    {"Minor 7th", "Minor 7th", 4, {0, 3, 7, 10}, {"1", "b3", "5", "b7"}, {"m7", "min7"}},
    {"Added 6th", "Added 6th", 4, {0, 4, 7, 9}, {"1", "3", "5", "6"}, {"6", "add6"}},
    {"Major 7th", "Major 7th", 4, {0, 4, 7, 11}, {"1", "3", "5", "7"}, {"maj7"}},
    {"Minor 6th", "Minor 6th", 4, {0, 3, 7, 9}, {"1", "b3", "5", "6"}, {"m6", "min6"}},
    {"Diminished 7th", "Diminished 7th", 4, {0, 3, 6, 9}, {"1", "b3", "b5", "bb7"}, {"dim7"}},
    {"Augmented", "Augmented", 3, {0, 4, 8}, {"1", "3", "#5"}, {"aug", "+"}},
    {"Augmented 7th", "Augmented 7th", 4, {0, 4, 8, 10}, {"1", "3", "#5", "b7"}, {"aug7", "7#5"}},
    {"Dominant 9th", "Dominant 9th", 5, {0, 2, 4, 7, 10}, {"1", "9", "3", "5", "b7"}, {"9"}},
    {"Dom 7th Flat 5th", "Dom 7th Flat 5th", 4, {0, 4, 6, 10}, {"1", "3", "b5", "b7"}, {"7b5"}},
}};
static_assert(TypesFit(ChordTypes, ChordCells));

// RootPosition, ChordNotes, IntervalMask, ViewTitle and ViewNotes from
// ChordRoot and ChordName. A root that is not a name of the current spelling,
// or an unknown label, gives a chord of no notes: ten blanks and an unmarked
// mask.
void BuildChord(State& s);

inline constexpr NoteSetKind ChordKind = {
    .Build = BuildChord,
    .Note = &State::ChordRoot,
    .Label = &State::ChordName,
    .Types = ChordTypes,
    .Cells = ChordCells,
    .View = ChartView::Chord,
    .TitleLabel = "Chord:     ",
};

}  // namespace korvu
