// The twelve chord types and the notes, interval mask and titles of a chord.
#pragma once

#include <array>
#include <string_view>

#include "state/state.h"

namespace korvu {

inline constexpr int ChordCells = 5;

struct ChordType {
  std::string_view Label;     // stored, compared and written to the settings file
  std::string_view MenuText;  // what the menu that chooses it shows
  int Menu;                   // 1 or 2
  char Key;                   // its digit in that menu
  int CellCount;
  std::array<int, ChordCells> Semitones;  // above the root, rising within the octave
};

// In this order the label is looked up, the menus list the types and the arrow
// keys cycle through them.
inline constexpr std::array<ChordType, 12> ChordTypes = {{
    {"Major", "Major Chord", 1, '1', 3, {0, 4, 7}},
    {"Minor", "Minor Chord", 1, '2', 3, {0, 3, 7}},
    {"Dominant 7th", "Dominant 7th", 1, '3', 4, {0, 4, 7, 10}},
    {"Minor 7th", "Minor 7th", 1, '4', 4, {0, 3, 7, 10}},
    {"Added 6th", "Added 6th", 1, '5', 4, {0, 4, 7, 9}},
    {"Major 7th", "Major 7th", 1, '6', 4, {0, 4, 7, 11}},
    {"Minor 6th", "Minor 6th", 1, '7', 4, {0, 3, 7, 9}},
    {"Diminished 7th", "Diminished 7th", 1, '8', 4, {0, 3, 6, 9}},
    {"Augmented", "Augmented", 1, '9', 3, {0, 4, 8}},
    {"Augmented 7th", "Augmented 7th", 2, '1', 4, {0, 4, 8, 10}},
    {"Dominant 9th", "Dominant 9th", 2, '2', 5, {0, 2, 4, 7, 10}},
    {"Dom 7th Flat 5th", "Dom 7th Flat 5th", 2, '3', 4, {0, 4, 6, 10}},
}};

// The index of a label in ChordTypes (whole text, case-sensitive), or -1.
int ChordTypeIndex(std::string_view label);

// ChordNotes, IntervalMask, ViewTitle and ViewNotes from ChordRoot and ChordName.
// A root that is not a name of the current spelling, or an unknown label, gives
// a chord of no notes: ten blanks and an unmarked mask.
void BuildChord(State& s);

}  // namespace korvu
