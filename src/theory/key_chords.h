// The chords of a key: the triad and the seventh chord built in thirds on
// each degree of a seven-note scale, with their roman numerals.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace korvu {

inline constexpr int KeyDegrees = 7;

struct KeyChord {
  int Degree = 0;                  // 0 for the tonic
  std::array<int, 4> Steps{};      // the scale degrees of its tones, root first
  std::array<int, 4> Semitones{};  // each tone above the chord's root, within the octave
  std::string TriadNumeral;        // "I", "ii", "vii°", "III+"
  std::string SeventhNumeral;      // "Imaj7", "ii7", "viiø7", "vii°7", "i(maj7)"
};

// For a scale of seven tones (semitones above the tonic, rising within the
// octave); none for any other count. The numerals count the scale's own
// degrees, or those of `counted` where it gives seven (a mode's numerals
// against the major scale: C phrygian's bII).
std::vector<KeyChord> ChordsOfKey(std::span<const int> scale, std::span<const int> counted = {});

}  // namespace korvu
