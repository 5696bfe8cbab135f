// Degrees: a number of letters and of semitones above a tonic or root, and the
// note a degree names from one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "theory/pitches.h"

namespace korvu {

// The semitones above the tonic and the letters above its letter: "b3" is 3
// and 2, "9" is 14 and 8, "#11" is 18 and 10.
struct Degree {
  int Semitones = 0;
  int Steps = 0;
};

inline constexpr int MaxDegreeNumber = 13;

// "b3" -> 3 semitones and 2 letters, "#11" -> 18 and 10: one accidental (b,
// bb, # or x) or none, then a number 1 to MaxDegreeNumber, never below the
// tonic; none for anything else.
constexpr std::optional<Degree> ParseDegree(std::string_view name) {
  constexpr std::array<int, 7> Major = {0, 2, 4, 5, 7, 9, 11};
  int alter = 0;
  if (name.starts_with("bb")) {
    alter = -2;
  } else if (name.starts_with('b')) {
    alter = -1;
  } else if (name.starts_with('#')) {
    alter = 1;
  } else if (name.starts_with('x')) {
    alter = 2;
  }
  name.remove_prefix(static_cast<std::size_t>(alter < 0 ? -alter : alter == 0 ? 0 : 1));
  if (name.empty() || name.size() > 2 || name[0] < '1' || name[0] > '9') return std::nullopt;
  int number = name[0] - '0';
  if (name.size() == 2) {
    if (name[1] < '0' || name[1] > '9') return std::nullopt;
    number = number * 10 + (name[1] - '0');
  }
  if (number > MaxDegreeNumber) return std::nullopt;
  const int steps = number - 1;
  const int semitones = 12 * (steps / 7) + Major[static_cast<std::size_t>(steps % 7)] + alter;
  // A flattened unison lies below the tonic it counts from: no degree names it.
  if (semitones < 0) return std::nullopt;
  return Degree{semitones, steps};
}

// The note a degree names from a tonic, with the letter the degree gives and
// the accidentals that takes; none when it would take more than two.
std::optional<TypedNote> SpellDegree(TypedNote tonic, Degree degree);
// The same for the words: SpellDegree("Ab", "b3") is "Cb". Empty when either
// is no note or degree, or the spelling would take more than two accidentals.
std::string SpellDegree(std::string_view tonic, std::string_view degree);

// A tone spelled from the root by its degree; by the pitch in flats where that
// spelling would take more than two accidentals: "b3" of C is Eb.
std::string SpelledTone(TypedNote root, std::string_view degree);
// The bass of a slash chord, a tone of the chord: as the chord spells it where
// that takes at most one accidental (Eaug/B#), else by its plainer
// enharmonic (Ebdim7/C, not Ebdim7/Dbb).
std::string SlashBass(TypedNote root, std::string_view degree);

// The degree a note is of a tonic by its letter and pitch ("Eb" of "C" is
// "b3", "D#" of "C" is "#2"); empty when it would take more than two accidentals.
std::string DegreeOf(TypedNote tonic, TypedNote note);

}  // namespace korvu
