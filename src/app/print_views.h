// What a musician types for each scale and chord type on the command line, and
// how the notes of each type are named as degrees of the tonic or root.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "chords/chord.h"
#include "scales/scale.h"

namespace korvu {

struct TypeNames {
  std::string_view Label;                      // the type's own label, in the same order
  std::array<std::string_view, 4> ShortForms;  // lower case; unused ones empty
  std::array<std::string_view, 7> Degrees;     // of the type's cells, in cell order
};

inline constexpr std::array<TypeNames, ScaleTypes.size()> ScaleTypeNames = {{
    {"Major", {"major", "maj"}, {"1", "2", "3", "4", "5", "6", "7"}},
    {"Minor (Natural)", {"minor", "min", "m", "natural"}, {"1", "2", "b3", "4", "5", "b6", "b7"}},
    {"Minor (Harmonic)", {"harmonic"}, {"1", "2", "b3", "4", "5", "b6", "7"}},
    {"Minor (Melodic)", {"melodic"}, {"1", "2", "b3", "4", "5", "6", "7"}},
    {"Blues", {"blues"}, {"1", "b3", "4", "b5", "5", "b7"}},
}};

inline constexpr std::array<TypeNames, ChordTypes.size()> ChordTypeNames = {{
    {"Major", {"major", "maj"}, {"1", "3", "5"}},
    {"Minor", {"minor", "min", "m"}, {"1", "b3", "5"}},
    {"Dominant 7th", {"7", "dom7"}, {"1", "3", "5", "b7"}},
    {"Minor 7th", {"m7", "min7"}, {"1", "b3", "5", "b7"}},
    {"Added 6th", {"6", "add6"}, {"1", "3", "5", "6"}},
    {"Major 7th", {"maj7"}, {"1", "3", "5", "7"}},
    {"Minor 6th", {"m6", "min6"}, {"1", "b3", "5", "6"}},
    {"Diminished 7th", {"dim7"}, {"1", "b3", "b5", "bb7"}},
    {"Augmented", {"aug", "+"}, {"1", "3", "#5"}},
    {"Augmented 7th", {"aug7", "7#5"}, {"1", "3", "#5", "b7"}},
    {"Dominant 9th", {"9"}, {"1", "9", "3", "5", "b7"}},
    {"Dom 7th Flat 5th", {"7b5"}, {"1", "3", "b5", "b7"}},
}};

namespace detail {

constexpr int DegreeCount(const TypeNames& names) {
  int n = 0;
  for (const std::string_view& degree : names.Degrees) n += degree.empty() ? 0 : 1;
  return n;
}

// Each row names the type of the same place and one degree per cell.
template <typename Types, typename Names>
constexpr bool LinesUp(const Types& types, const Names& names) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i].Label != names[i].Label) return false;
    if (types[i].CellCount != DegreeCount(names[i])) return false;
  }
  return true;
}

}  // namespace detail

static_assert(detail::LinesUp(ScaleTypes, ScaleTypeNames));
static_assert(detail::LinesUp(ChordTypes, ChordTypeNames));

}  // namespace korvu
