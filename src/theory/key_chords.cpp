/*
 * Stacks thirds on each degree of a seven-note scale by taking every second scale tone, then names
 * the triad and the seventh chord. ChordsOfKey measures the tones from the chord's root: the third
 * decides the numeral's case, and FifthMark and SeventhMark turn the fifth and seventh into the
 * suffix that follows it.
 */
#include "theory/key_chords.h"

#include <string_view>

#include "theory/numerals.h"
#include "theory/words.h"

namespace korvu {

namespace {

constexpr int Octave = 12;
constexpr int MajorThird = 4;
constexpr int DiminishedFifth = 6;
constexpr int PerfectFifth = 7;
constexpr int AugmentedFifth = 8;
constexpr int MinorSeventh = 10;
constexpr int MajorSeventh = 11;
constexpr int DiminishedSeventh = 9;

constexpr std::array<std::string_view, KeyDegrees> Numerals = {"I", "II", "III", "IV",
                                                               "V", "VI", "VII"};

// What the fifth adds to the numeral: ° for a diminished triad, + for an
// augmented one, the alteration for a major third over a flat fifth.
std::string_view FifthMark(int third, int fifth) {
  if (fifth == DiminishedFifth) return third < MajorThird ? "°" : "b5";
  if (fifth == AugmentedFifth) return "+";
  // A fifth that is not 6, 7 or 8 semitones wide still gets a numeral, marked with a question
  // mark.
  return fifth == PerfectFifth ? "" : "?";
}

std::string SeventhMark(int third, int fifth, int seventh) {
  // These two marks already imply the diminished fifth, so they return before FifthMark can add
  // its own °. A major seventh falls through and becomes °(maj7).
  if (third < MajorThird && fifth == DiminishedFifth) {
    if (seventh == DiminishedSeventh) return "°7";
    if (seventh == MinorSeventh) return "ø7";
  }
  const std::string fifthMark(FifthMark(third, fifth));
  // A major seventh over a minor third: i(maj7), apart from the numeral's case.
  if (seventh == MajorSeventh) return fifthMark + (third < MajorThird ? "(maj7)" : "maj7");
  if (seventh == MinorSeventh) return fifthMark + "7";
  return fifthMark + (seventh == DiminishedSeventh ? "bb7" : "?7");
}

}  // namespace

std::vector<KeyChord> ChordsOfKey(std::span<const int> scale, std::span<const int> counted) {
  std::vector<KeyChord> chords;
  if (scale.size() != KeyDegrees) return chords;
  for (int degree = 0; degree < KeyDegrees; ++degree) {
    KeyChord chord;
    chord.Degree = degree;
    const int root = scale[static_cast<std::size_t>(degree)];
    for (std::size_t i = 0; i < chord.Steps.size(); ++i) {
      // The seventh degree, index 6, takes steps 6, 1, 3 and 5.
      const int step = (degree + 2 * static_cast<int>(i)) % KeyDegrees;
      chord.Steps[i] = step;
      // A step that wrapped lies below the root: on B in C major, D gives 2 - 11 = -9, which
      // becomes 3, a minor third.
      chord.Semitones[i] =
          ((scale[static_cast<std::size_t>(step)] - root) % Octave + Octave) % Octave;
    }
    const int third = chord.Semitones[1];
    const int fifth = chord.Semitones[2];
    const std::string_view numeral = Numerals[static_cast<std::size_t>(degree)];
    // The root's distance from the counted degree, from -6 to 5: root 1 against 2 gives 5 - 6 =
    // -1, one flat.
    const int alter =
        counted.size() == KeyDegrees
            ? ((root - counted[static_cast<std::size_t>(degree)] + 6) % Octave + Octave) % Octave -
                  6
            : 0;
    const std::string base =
        AccidentalText(alter) + (third >= MajorThird ? std::string(numeral) : LowerCased(numeral));
    chord.TriadNumeral = base + std::string(FifthMark(third, fifth));
    chord.SeventhNumeral = base + SeventhMark(third, fifth, chord.Semitones[3]);
    chords.push_back(chord);
  }
  return chords;
}

}  // namespace korvu
