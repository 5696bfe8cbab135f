// The five scale types and the notes, interval mask and titles of a key.
#pragma once

#include <array>
#include <string_view>

#include "state/state.h"

namespace korvu {

inline constexpr int ScaleCells = 7;

struct ScaleType {
  std::string_view Label;     // stored, compared and written to the settings file
  std::string_view MenuText;  // what the Key menu shows beside its digit
  char Key;
  int CellCount;                          // the Blues scale leaves its seventh cell blank
  std::array<int, ScaleCells> Semitones;  // above the tonic, rising within the octave
};

// In this order the label is looked up, the Key menu lists the types and the
// arrow keys cycle through them.
inline constexpr std::array<ScaleType, 5> ScaleTypes = {{
    {"Major", "Major Key", '1', 7, {0, 2, 4, 5, 7, 9, 11}},
    {"Minor (Natural)", "Natural Minor", '2', 7, {0, 2, 3, 5, 7, 8, 10}},
    {"Minor (Harmonic)", "Harmonic Minor", '3', 7, {0, 2, 3, 5, 7, 8, 11}},
    {"Minor (Melodic)", "Melodic Minor", '4', 7, {0, 2, 3, 5, 7, 9, 11}},
    {"Blues", "Blues", '5', 6, {0, 3, 5, 6, 7, 10}},
}};

// The index of a label in ScaleTypes (whole text, case-sensitive), or -1.
int ScaleTypeIndex(std::string_view label);

// TonicPosition, ScaleNotes, IntervalMask, ViewTitle and ViewNotes from
// KeyTonic and ScaleName. A tonic that is not a name of the current spelling
// (TonicPosition 0), or an unknown label, gives a key of no notes: fourteen
// blanks and an unmarked mask.
void BuildScale(State& s);

}  // namespace korvu
