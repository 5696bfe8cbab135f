// Tunings as they are typed: a tuning's name, or its strings' names apart or
// in one word, and the pitches the open strings sound.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "theory/pitches.h"
#include "theory/vocabulary.h"

namespace korvu {

// The open strings, the lowest first.
using TuningNotes = std::vector<TypedNote>;

struct Tuning {
  TuningNotes Notes;
  std::vector<int> Pitches;  // a named tuning's (PitchesOfNamedTuning); empty for names alone
};

// "drop-d" -> D A D G B E in the octaves a guitar tunes them to; "D A D G B
// E", "DADGBE", "eadgbe", "EbAbDbGbBbEb" and "F#BEADGBE" -> those names: a
// tuning's name in any case, or 4 to 8 note names apart at blanks (with the
// quotes of a shell's words) or in one word, where a letter starts each name. In a word of both
// cases a capital starts a name and a small b after one is its flat; in a word of one case every
// letter starts a name. None, with the error naming `option`, for anything else.
std::optional<Tuning> ParseTuning(std::string_view value, std::string_view option,
                                  std::string& error);

// "E A D G B E".
std::string NamesOfTuning(const TuningNotes& tuning);

// The pitches a named tuning's open strings sound, C4 = 60, the lowest first.
std::vector<int> PitchesOfNamedTuning(const NamedTuning& tuning);

// The pitches note names alone (typed, or the settings file's) sound, C4 =
// 60: E A D G B E -> 40 45 50 55 59 64, each string above the one before it,
// within an octave, the lowest in the octave of a guitar's.
std::vector<int> StackedPitches(const TuningNotes& tuning);

}  // namespace korvu
